#pragma once
// Where careers live: the "saved" folder, the names of a career's files in it, and which codenames
// can own them.

#include <QString>
#include <QStringList>

namespace SavedFolder {

// The "saved" folder: beside the program when it runs from its own writable folder, else in the
// user's data folder.
QString folderPath();
// The agent's file with this extension (".tvr", ".msk", ".tvs") in the saved folder; empty when
// the codename cannot name a career (codenameAllowed).
QString agentFilePath(const QString& extension);
// The files of the career whose saved game has this name in the saved folder: the saved game, and
// the mask file and ledger named after its whole codename (the name without ".tvr"), so that a
// codename with a dot in it never reaches the files of a career named as its start.
QStringList careerFiles(const QString& savedGameName);
// The saved games (".tvr" names) of the saved folder in alphabetical order, once the folder is put
// right after saves cut short (recoverSavedFolder).
QStringList listSavedGames();
// Finishes or drops the commits that saves cut short left in a folder of careers (the saved
// folder when none is named), and removes their leftover temporary files.
void recoverSavedFolder(const QString& folder = QString());

// True when a codename can name a career's files, as the sign-up accepts it: not empty, no spaces
// around it, no control character, none of / \ : | < > ? * ", not "." or "..", every character
// one the saved game keeps, and short enough for every file of the career, its temporary files
// and its journal included, to be made in the saved folder.
bool codenameAllowed(const QString& codename);
// True when a codename passes every check of codenameAllowed but its length: too long for the
// files of its career, their temporary files and journal, to be made in the saved folder.
bool codenameTooLong(const QString& codename);
// Why a saved game file (its name in the saved folder) whose agent line reads `agent` cannot be
// loaded, as the message box says it; empty when it can. A career loads only from the file of its
// own codename, so that it always saves over itself.
QString loadRefusal(const QString& fileName, const QString& agent);

} // namespace SavedFolder
