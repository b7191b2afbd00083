#pragma once
// A game fixture for the board and viewer windows: the news viewers open and a double click on a
// board row as the window system delivers it.

#include "support/toolWindowFixture.h"
#include "world/newsViewer.h"

#include <QApplication>

class WorldWindows : public ToolWindowFixture {
protected:
    static QList<NewsViewer*> viewers()
    {
        QList<NewsViewer*> list;
        for (ToolWindow* window : openToolWindows(QStringLiteral("sNewsView")))
            list << qobject_cast<NewsViewer*>(window);
        return list;
    }

    // The viewers opened since `before` was taken.
    static QList<NewsViewer*> viewersSince(const QList<NewsViewer*>& before)
    {
        QList<NewsViewer*> fresh;
        for (NewsViewer* view : viewers()) {
            if (!before.contains(view))
                fresh << view;
        }
        return fresh;
    }

    // A double click as the window system delivers it: press, release, then the double click.
    static void doubleClickRow(QListWidget* list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowPoint(list, row));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowPoint(list, row));
    }
};
