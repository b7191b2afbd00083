#pragma once
// A desktop for tests: remembers every request the rules made of the windows, in order.

#include "core/Desktop.h"

#include <QStringList>

class RecorderDesktop : public Desktop {
public:
    QStringList calls;

    // --- Message box ---
    void Show_Message(const QString& subject, const QString& text, int mode) override
    {
        calls << QStringLiteral("Show_Message(%1|%2|%3)").arg(subject, text).arg(mode);
    }

    // --- Main menu ---
    void minimizeMainMenu() override { calls << QStringLiteral("minimizeMainMenu"); }
    void restoreMainMenu() override { calls << QStringLiteral("restoreMainMenu"); }

    // --- Control center ---
    bool controlCenterOpen() const override { return m_controlCenterOpen; }
    void openControlCenter() override
    {
        calls << QStringLiteral("openControlCenter");
        m_controlCenterOpen = true;
    }

    QPoint playAreaOrigin() const override { return m_playAreaOrigin; }
    bool toolsListOpen() const override { return m_toolsListOpen; }
    void HideAllTooLs() override { calls << QStringLiteral("HideAllTooLs"); m_toolsListOpen = false; }
    void Show_DaTa_LiST() override { calls << QStringLiteral("Show_DaTa_LiST"); }
    void stopClock() override { calls << QStringLiteral("stopClock"); }
    void startClock() override { calls << QStringLiteral("startClock"); }
    void stopCareerTimers() override { calls << QStringLiteral("stopCareerTimers"); }
    void setTimeField(const QString& text) override { calls << QStringLiteral("setTimeField(%1)").arg(text); }
    void setDayField(const QString& text) override { calls << QStringLiteral("setDayField(%1)").arg(text); }
    void Unload_All_Tools() override { calls << QStringLiteral("Unload_All_Tools"); }
    void closeControlCenter() override
    {
        calls << QStringLiteral("closeControlCenter");
        m_controlCenterOpen = false;
    }

    bool m_controlCenterOpen = false;
    bool m_toolsListOpen = false;
    QPoint m_playAreaOrigin;

    // --- Tool windows ---

    // --- Boards and news viewer ---
    void refreshDataList() override { calls << QStringLiteral("refreshDataList"); }
    void openChatWindow(const QString& talker) override
    {
        calls << QStringLiteral("openChatWindow(%1)").arg(talker);
    }

    // --- Saved game and mask file ---
    void Set_Stats() override { calls << QStringLiteral("Set_Stats"); }
    void openNewsView(const QString& head, const QString& text) override
    {
        calls << QStringLiteral("openNewsView(%1|%2)").arg(head, text);
    }

    // --- Trace and caught screen ---
    void LoadTT() override { calls << QStringLiteral("LoadTT"); }
    void S_Blue() override { calls << QStringLiteral("S_Blue"); }
    void S_Orange() override { calls << QStringLiteral("S_Orange"); }
    void S_Red() override { calls << QStringLiteral("S_Red"); }
    void iSay(const QString& text) override { calls << QStringLiteral("iSay(%1)").arg(text); }
    void FlashON() override { calls << QStringLiteral("FlashON"); }
    void setCaptionColor(int red, int green, int blue) override
    {
        calls << QStringLiteral("setCaptionColor(%1,%2,%3)").arg(red).arg(green).arg(blue);
    }
    void setTraceCount(const QString& text) override { calls << QStringLiteral("setTraceCount(%1)").arg(text); }
    void removeTraceSegments(int upTo) override { calls << QStringLiteral("removeTraceSegments(%1)").arg(upTo); }
    void closeServerFiles() override { calls << QStringLiteral("closeServerFiles"); }
    void showCaughtScreen() override { calls << QStringLiteral("showCaughtScreen"); }
};
