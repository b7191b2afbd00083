#pragma once
// A clean game for every test: program-start state, no scripted draws, a temporary program folder
// and settings store, and a desktop that records what the rules asked of the windows.

#include "core/GameState.h"
#include "support/recorderDesktop.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The temporary program folder ("id" and "saved" live under it).
    QString folder() const { return m_dir.path(); }
    QString path(const QString& relative) const;
    // Writes a text file under the program folder (lines ended by CR LF, Latin-1).
    void writeFile(const QString& relative, const QStringList& lines) const;
    void writeRaw(const QString& relative, const QByteArray& bytes) const;
    QByteArray readRaw(const QString& relative) const;
    // Copies the built data folder ("id" beside the game) into the temporary program folder.
    void copyRealDataFolder() const;

    // The message boxes shown since the recorder's calls were last cleared, as "subject|text".
    QStringList messages() const { return recorder.messageBoxes(); }

    GameState& game = gameState();
    RecorderDesktop recorder;

private:
    QTemporaryDir m_dir;
};
