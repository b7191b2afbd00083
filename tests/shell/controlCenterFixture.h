#pragma once
// A game fixture for the control center's tests: the agent "neo" at noon of day 1 with a saved
// folder, the control center's requests also reaching the real windows, and every control center
// gone afterwards.

#include "controlCenterDesktop.h"
#include "core/Desktop.h"
#include "shell/controlCenter.h"
#include "support/gameFixture.h"
#include "support/windows.h"

#include <QDir>

class ControlCenterFixture : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        setDesktop(&desk);
        QDir().mkpath(path(QStringLiteral("saved")));
        game.agentProfile.codename = QStringLiteral("neo");
        game.gameClock = {1, 12, 0, true};
    }
    void TearDown() override
    {
        deleteWindows<ControlCenter>();
        setDesktop(&recorder);
        GameFixture::TearDown();
    }

    // Opens the control center as a new career or a load does.
    ControlCenter* openControlCenter()
    {
        desk.openControlCenter();
        return ControlCenter::current();
    }

    ControlCenterDesktop desk;
};
