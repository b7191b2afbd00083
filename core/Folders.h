#pragma once
// Folders as the game uses them: made when missing, their files listed and deleted, and the names a
// file of a folder may have.

#include <QString>
#include <QStringList>

namespace Folders {

// Creates a folder (and its parents); false when it already existed or cannot be made.
bool makeFolder(const QString& path);
// Deletes a file; a missing file is ignored.
void deleteFile(const QString& path);
// Names of the files in a folder that match a pattern such as "*.tvr", in alphabetical order.
QStringList listFolder(const QString& folder, const QString& pattern = QStringLiteral("*"));

// Longest file name (in bytes, as the file system stores it) a folder can hold.
constexpr qsizetype MaxFileNameBytes = 255;
// True when a name can only be a file of the folder it is looked up in: no separator or NUL, not
// "." or "..", and short enough once encoded for the file system to take it.
bool isPlainFileName(const QString& name);

} // namespace Folders
