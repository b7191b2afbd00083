#pragma once
// The desktop made of real windows: it owns the main menu and answers the rules' requests.

#include "core/Desktop.h"

#include <QPointer>

class aMenu;

class AppDesktop : public Desktop {
public:
    static AppDesktop& instance();

    // Shows the main menu, creating it on first use.
    void showMainMenu();
    aMenu* mainMenu() const;

    void minimizeMainMenu() override;
    void restoreMainMenu() override;

    // --- Control center (shell/aControl) ---
    bool controlCenterOpen() const override;
    void openControlCenter() override;
    QPoint playAreaOrigin() const override;
    bool toolsListOpen() const override;
    void HideAllTooLs() override;
    void Show_DaTa_LiST() override;
    void stopClock() override;
    void startClock() override;
    void stopCareerTimers() override;
    void Set_Stats() override;
    void setTimeField(const QString& text) override;
    void setDayField(const QString& text) override;
    void refreshDataList() override;
    void Unload_All_Tools() override;
    void closeControlCenter() override;

    // --- Trace and caught screen (tools/Bas_Trace, ui/xDie) ---
    void LoadTT() override;
    void S_Blue() override;
    void S_Orange() override;
    void S_Red() override;
    void iSay(const QString& text) override;
    void FlashON() override;
    void setCaptionColor(int red, int green, int blue) override;
    void setTraceCount(const QString& text) override;
    void removeTraceSegments(int upTo) override;
    void closeServerFiles() override;
    void showCaughtScreen() override;

    // --- Message box ---
    void Show_Message(const QString& subject, const QString& text, int mode) override;

    // --- Boards and news viewer ---
    void openNewsView(const QString& head, const QString& text) override;

private:
    AppDesktop() = default;
    QPointer<aMenu> m_menu;
};
