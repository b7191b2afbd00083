#pragma once
// Target servers: generated into the 100-slot server table as board posts advertise them.

#include "core/GameState.h"

#include <QString>

namespace TargetGeneration {

QString generateServer();
// Board posts advertising fresh targets (in TargetGenerationPosts.cpp).
void postOnNewsBoard();
void postOnHackerBoard();
ServerRecord buildServerRecord();
void storeServer(const ServerRecord& record);
int findFreeServerSlot();
void clearServerTable();

QString generateAddress();
QString generateHostName();
QString generatePassword();
qint32 generateBalance();
qint32 generateTraceTime();

// The text of a stealable file: every comma-separated item after the value line, each followed by
// CR LF; empty when the file cannot be read.
QString stealableFileText(const QString& name);
// The value on a stealable file's first line; 0 when missing, not a number or outside 16 bits.
qint16 stealableFileValue(const QString& name);

ServerRecord emptyServerRecord();
ServerRecord copyServerRecord(const ServerRecord& record);

// The word list, held in memory with its line numbers (line 1 is the first word).
// Reloaded from the data folder on first use and after reloadWordList().
void reloadWordList();

} // namespace TargetGeneration
