#pragma once
// The main menu window: borderless, 800 x 600 at its design size, open for the whole run.
// Closing it ends the program.

#include "core/WindowViews.h"

#include <QWidget>

class aMenu : public QWidget, public MainMenuView {
    Q_OBJECT
public:
    explicit aMenu(QWidget* parent = nullptr);

    // The 1024 x 768 design area that carries the menu's pictures.
    QWidget* Picture1;

    // MainMenuView: a career running minimises the menu; leaving it restores the menu.
    void minimizeMainMenu() override { showMinimized(); }
    void restoreMainMenu() override { showNormal(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
