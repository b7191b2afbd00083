#pragma once
// The mask file: the servers the agent has cracked, one scrambled ".msk" file per agent.

#include "core/GameState.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace MaskFile {

// Writes the mask file whole; false, with the previous file left, when it cannot be.
bool writeMaskFile();
// The file's scrambled text: a block of ten lines per cracked server whose address is not blank.
QString maskText();
// The same text as the file's bytes.
QByteArray maskBytes();
// The whole file: the text followed by a line break.
QByteArray maskFileBytes();
// Empties the cracked list and refills it from the agent's mask file; a missing or unreadable one
// gives none. (A load reads the file itself and refuses a career whose mask file is there but
// cannot be read: SavedGame::loadGame.)
void readMaskFile();
void addCrackedServer(const ServerRecord& record);
// The cracked server with this address as the mask file last saved it; empty when not found.
ServerRecord findCrackedServer(const QString& address);
// The Mask File window's text: the agent's summary, then the cracked servers, newest first.
QString maskViewText();

// Empties the cracked list and refills it from mask file lines on an open device (null: none).
void readMaskFile(QIODevice* device);
// The first block of this address among the mask file lines of an open device.
ServerRecord findCrackedServer(QIODevice& device, const QString& address);

} // namespace MaskFile
