#pragma once
// A game fixture for tests of tool windows: window slots reset, every tool window gone afterwards,
// and the player's clicks and typing.

#include "support/gameFixture.h"
#include "support/windows.h"
#include "ui/ToolSlots.h"
#include "ui/toolWindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

class ToolWindowFixture : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ToolSlots::freeAllSlots();
    }
    void TearDown() override
    {
        deleteWindows<ToolWindow>();
        GameFixture::TearDown();
    }

    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

    // Replaces the box's text the way a player does: select all, type.
    static void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    static QPoint rowPoint(QListWidget* list, int row)
    {
        list->scrollToItem(list->item(row));
        return list->visualItemRect(list->item(row)).center();
    }

    static void clickRow(QListWidget* list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowPoint(list, row));
    }

    static QStringList rows(const QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
};
