#pragma once
// A game fixture for the main menu's tests: the menu's requests also reach the real windows (the
// control center a career opens), the sound is recorded, and whatever the menu opened is gone
// afterwards.

#include "controlCenterDesktop.h"
#include "core/Desktop.h"
#include "shell/controlCenter.h"
#include "shell/mainMenu.h"
#include "support/gameFixture.h"
#include "support/recordingSoundDevice.h"
#include "support/windows.h"
#include "ui/pictureButton.h"

#include <QTest>

#include <memory>

class MainMenuFixture : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        setDesktop(&desk);
    }
    void TearDown() override
    {
        menu.reset();
        deleteWindows<ControlCenter>();
        setDesktop(&recorder);
        GameFixture::TearDown();
    }

    // A new main menu on screen.
    MainMenu* openMenu()
    {
        menu = std::make_unique<MainMenu>();
        menu->show();
        return menu.get();
    }

    // Shows one of the menu's boxes the way a click on its entry does.
    void clickEntry(int box) { QTest::mouseClick(menu->entryButtons[box], Qt::LeftButton, {}, QPoint(4, 4)); }

    ControlCenterDesktop desk;
    RecordingSoundDevice sound;
    std::unique_ptr<MainMenu> menu;
};
