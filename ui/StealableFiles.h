#pragma once
// Random picks from the data folder's stealable files.

#include <QString>

namespace StealableFiles {

// The name of a file of "\id\files" picked at random (the first and last half as likely as the
// others); empty when the folder holds no file.
QString randomFileName();
// Forgets the listing of "\id\files", which is otherwise read once per program folder: the game
// never writes its data folder, so only a test that adds files there needs this.
void reloadFileListing();

} // namespace StealableFiles
