#pragma once
// Window housekeeping for tests: deleting what a test left open and running the deletions a
// closing window asked for.

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

// Runs the deletions waiting in the event queue (windows that closed themselves).
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Deletes every top-level window of class W, then the deletions waiting.
template <class W> void deleteWindows()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<W*>(widget))
            delete widget;
    }
    flushDeletes();
}

// A player's click near a control's top-left corner, and what it sets off.
inline void clickControl(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, 4));
    QCoreApplication::processEvents();
}
