#pragma once
// A game fixture for the break-in tools: an agent with a mask file, cracked servers put into it,
// and the message boxes shown.

#include "persist/MaskFile.h"
#include "support/records.h"
#include "support/toolWindowFixture.h"

#include <QDir>

class ToolWindows : public ToolWindowFixture {
protected:
    void SetUp() override
    {
        ToolWindowFixture::SetUp();
        game.agentProfile.codename = QStringLiteral("Nyx");
        game.agentProfile.processorSpeed = 100;
        // An empty mask file: the agent has cracked nothing yet.
        QDir().mkpath(path(QStringLiteral("saved")));
        MaskFile::writeMaskFile();
    }

    // Records a cracked server in the mask file, as a transfer and the next save would.
    void crackIntoMask(const ServerRecord& server)
    {
        MaskFile::addCrackedServer(server);
        MaskFile::writeMaskFile();
    }
};
