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

    // --- Message box ---
    void Show_Message(const QString& subject, const QString& text, int mode) override;

    // --- Boards and news viewer ---
    void openNewsView(const QString& head, const QString& text) override;

private:
    AppDesktop() = default;
    QPointer<aMenu> m_menu;
};
