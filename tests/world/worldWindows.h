#pragma once
// A game fixture for the board and viewer windows: slots reset, every tool window gone afterwards,
// and helpers to act on list rows and text the way a player does.

#include "support/gameFixture.h"
#include "ui/Bas_Window_Management.h"
#include "ui/toolWindow.h"
#include "world/sNewsView.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

class WorldWindows : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Bas_Window_Management::Init_Windows();
    }
    void TearDown() override
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<ToolWindow*>(widget))
                delete widget;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GameFixture::TearDown();
    }

    static QList<sNewsView*> viewers()
    {
        QList<sNewsView*> list;
        for (ToolWindow* window : openToolWindows(QStringLiteral("sNewsView")))
            list << qobject_cast<sNewsView*>(window);
        return list;
    }

    // The viewers opened since `before` was taken.
    static QList<sNewsView*> viewersSince(const QList<sNewsView*>& before)
    {
        QList<sNewsView*> fresh;
        for (sNewsView* view : viewers()) {
            if (!before.contains(view))
                fresh << view;
        }
        return fresh;
    }

    static QStringList rows(QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

    static QPoint rowPoint(QListWidget* list, int row)
    {
        return list->visualItemRect(list->item(row)).center();
    }

    static void clickRow(QListWidget* list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowPoint(list, row));
    }

    // A double click as the window system delivers it: press, release, then the double click.
    static void doubleClickRow(QListWidget* list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowPoint(list, row));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowPoint(list, row));
    }

    static void click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
};
