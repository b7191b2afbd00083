#pragma once
// The desktop made of real windows: it owns the main menu, hands out the open windows' views and
// opens the windows the rules ask for.

#include "core/Desktop.h"

#include <QPointer>

class MainMenu;

class AppDesktop : public Desktop {
public:
    static AppDesktop& instance();

    // Shows the main menu, creating it on first use.
    void showMainMenu();
    MainMenu* menuWindow() const;

    MainMenuView& mainMenu() override;
    ControlCenterView& controlCenter() override;
    TraceDisplayView& traceDisplay() override;
    ServerFilesView& serverFiles() override;

    bool controlCenterOpen() const override;
    void openControlCenter() override;
    void closeAllToolWindows() override;

    void showMessage(const QString& subject, const QString& text, int mode) override;
    void openNewsView(const QString& head, const QString& text) override;
    void openChatWindow(const QString& talker) override;
    void showCaughtScreen() override;

private:
    AppDesktop() = default;
    QPointer<MainMenu> m_menu;
};
