#pragma once
// A game fixture for the market's windows: slots reset, every tool window gone afterwards, and
// the player's clicks and keys.

#include "support/gameFixture.h"
#include "support/windows.h"
#include "ui/Bas_Window_Management.h"
#include "ui/pictureButton.h"
#include "ui/toolWindow.h"

#include <QListWidget>
#include <QTest>

class MarketWindows : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Bas_Window_Management::Init_Windows();
    }
    void TearDown() override
    {
        deleteWindows<ToolWindow>();
        GameFixture::TearDown();
    }

    static void click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    static void clickRow(QListWidget* list, int row)
    {
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    static QStringList rows(const QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

    // The message boxes asked for since the last look, as "subject|text".
    QStringList messages()
    {
        QStringList boxes;
        for (const QString& call : std::as_const(recorder.calls)) {
            if (call.startsWith(QLatin1String("Show_Message(")))
                boxes << call.mid(13).section(QLatin1Char('|'), 0, 1);
        }
        recorder.calls.clear();
        return boxes;
    }
};
