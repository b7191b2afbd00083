#pragma once
// Target servers: generated into the 100-slot server table as board posts advertise them.

#include "core/GameState.h"

#include <QString>

namespace Bas_Target_Generation {

QString Generate_Server();
// Board posts advertising fresh targets (in Bas_Target_Generation_Posts.cpp).
void Post_News();
void Post_Hacker();
ServerRecord Build_Server_Record();
void Store_Server(const ServerRecord& record);
int Find_Free_Server_Slot();
void Clear_Server_Table();

QString Generate_IP();
QString Generate_Hostname();
QString Generate_Password();
qint32 Generate_Money();
qint32 Generate_Trace_Time();

// The text of a stealable file: every comma-separated item after the value line, each followed by
// CR LF; empty when the file cannot be read.
QString Read_File_Text(const QString& name);
// The value on a stealable file's first line; 0 when missing, not a number or outside 16 bits.
qint16 Read_File_Value(const QString& name);

ServerRecord Empty_Server_Record();
ServerRecord Copy_Server_Record(const ServerRecord& record);

// The word list, held in memory with its line numbers (line 1 is the first word).
// Reloaded from the data folder on first use and after reloadWordList().
void reloadWordList();

} // namespace Bas_Target_Generation
