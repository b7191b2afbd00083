#pragma once
// A game fixture for the break-in tools: slots reset, an agent with a small server table and a
// mask file, every tool window gone afterwards, and the player's clicks and keys.

#include "persist/Bas_Mask_File.h"
#include "support/gameFixture.h"
#include "support/records.h"
#include "support/windows.h"
#include "ui/Bas_Window_Management.h"
#include "ui/toolWindow.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class ToolWindows : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Bas_Window_Management::Init_Windows();
        game.AgentProfile.agent = QStringLiteral("Nyx");
        game.AgentProfile.cpuspeed = 100;
        // An empty mask file: the agent has cracked nothing yet.
        QDir().mkpath(path(QStringLiteral("saved")));
        Bas_Mask_File::Write_Mask_File();
    }
    void TearDown() override
    {
        deleteWindows<ToolWindow>();
        GameFixture::TearDown();
    }

    // Records a cracked server in the mask file, as a transfer and the next save would.
    void crackIntoMask(const ServerRecord& server)
    {
        Bas_Mask_File::Add_Cracked_Server(server);
        Bas_Mask_File::Write_Mask_File();
    }

    static void click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // Replaces the box's text the way a player does: select all, type.
    static void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    // The message boxes shown since the calls were last cleared, as "subject|text".
    QStringList messages() const
    {
        QStringList shown;
        for (const QString& call : recorder.calls) {
            if (call.startsWith(QLatin1String("Show_Message(")))
                shown << call.mid(13, call.size() - 13 - 3);
        }
        return shown;
    }
};
