#pragma once
// Where the game finds its data folder "id" (and, beside it for a portable game, its saved folder):
// the program folder, and paths below it as the game writes them.

#include <QString>

namespace ProgramFolder {

// The folder that holds the data folder "id": the program's own folder when "id" is beside it
// (the build folder, a portable copy), else the installed share folder; a test may point it
// elsewhere.
QString programFolder();
void setProgramFolder(const QString& folder);
// True when the program folder is the program's own (or a test's), false for an installed game
// whose data lives in the share folder.
bool dataBesideProgram();
// The folder holding "id" for a program in programDir: programDir itself when "id" is beside it,
// else the installed share folder (found from programDir, then in the system's data folders);
// programDir when neither holds one.
QString dataFolderFor(const QString& programDir);
// Program folder + a relative path written either as "\id\x-09.imz" or "id/x-09.imz".
QString programPath(const QString& relative);

} // namespace ProgramFolder
