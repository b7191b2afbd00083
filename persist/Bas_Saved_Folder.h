#pragma once
// Where careers live: the "saved" folder and the names of a career's files in it.

#include <QString>
#include <QStringList>

namespace Bas_Saved_Folder {

// The "saved" folder: beside the program when it runs from its own writable folder, else in the
// user's data folder.
QString saveFolder();
// The agent's file with this extension (".tvr", ".msk", ".tvs") in the saved folder; empty when
// the codename cannot name a file there (a separator, NUL, or too long for the file system).
QString agentFilePath(const QString& extension);
// The saved games (".tvr" names) of the saved folder in alphabetical order, once the leftovers of
// saves cut short by a crash are removed from it.
QStringList listSavedGames();

} // namespace Bas_Saved_Folder
