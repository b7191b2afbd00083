#pragma once
// The saved game: one scrambled ".tvr" file per agent in the "saved" folder.

#include "persist/FileCommit.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace SavedGame {

// The agent's figures as a saved game shows them, before loading it.
struct AgentSummary {
    QString codename;
    QString email;
    qint32 ownedServers = 0;
    QString location;
    qint32 cash = 0;
    qint32 processorSpeed = 0;
};

// Writes the agent's .tvr file and the mask file as one commit; false when they are not both
// written and on the disk (a failure before the commit leaves the previous files as they were).
// A codename that cannot name a career (SavedFolder::codenameAllowed) writes nothing.
bool saveGame();
// Saves the career as saveGame does and tells what the commit left on the disk.
FileCommit::Commit commitSavedGame();
// Saves the career as saveGame does, with the sold-file ledger's whole new bytes in the same
// commit, so that a sale's cash and its record land together or not at all.
FileCommit::Commit saveGameWithLedger(const QByteArray& ledger);
// The control center's notice of a save that failed: "Save Failed [<agent>.tvr]".
QString saveFailedNotice();
// Reads a .tvr file: returns its agent figures and replaces the world tables.
AgentSummary readIntoGame(const QString& path);
// Reads only the agent figures of a .tvr file, each from the line whose key it is, with the same
// reader as a load; GameState is not touched. A missing or unreadable file gives an empty summary.
AgentSummary readAgentSummary(const QString& path);
// Loads the career of a .tvr file into GameState (the control center fills dataList from
// loadedDataList when it opens). A saved game that cannot be read or is too large, one whose agent
// line cannot own it (SavedFolder::loadRefusal), and a career whose mask file is there but
// cannot be read (its next save would write an empty one over it) are refused with a message box
// saying why, and nothing changes; false then. Opening the career's windows is the career
// service's (Career::loadCareer).
bool loadGame(const QString& path);
// The eleven flag characters of the "tools:" line (ten tools, then the afternoon flag).
QString toolFlagsText();
void parseToolFlags(const QString& text);
// Creates the "saved" folder when missing, then saves; false when the save failed.
bool saveGameMakingFolder();

// One of a career's files read whole, and what stood in the way.
enum class FileRead {
    Read,       // the bytes are the file's
    Missing,    // nothing stands under the name
    Unreadable, // something does, but it cannot be read: no permission, a folder, a broken
                // link, a read error
    TooLarge,   // larger than any file the game writes (ScrambledFile::MaxFileBytes)
};
struct CareerFile {
    FileRead state = FileRead::Missing;
    QByteArray bytes;
};
// Reads a career's file whole; a file too large is refused before a byte of it is read.
CareerFile readCareerFile(const QString& path);

// The saved game's bytes, built in one buffer.
QByteArray savedGameBytes();
// The saved game's lines, written to an open device.
void writeSavedGame(QIODevice& device);
// Reads saved game lines from an open device (null: nothing to read) after emptying the boards,
// the server table and the loaded data list.
AgentSummary readIntoGame(QIODevice* device);
// The agent figures of saved game lines from an open device (null: nothing to read), touching
// nothing else.
AgentSummary readAgentSummary(QIODevice* device);

} // namespace SavedGame
