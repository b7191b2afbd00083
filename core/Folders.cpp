/*
 * Wraps the Qt file calls the game needs: folder creation, file deletion that ignores failure,
 * sorted listings, and a check on file names.
 */
#include "core/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Folders {

bool makeFolder(const QString& path)
{
    // An existing path, whether folder or file, gives false without touching it.
    if (QFileInfo::exists(path))
        return false;
    return QDir().mkpath(path);
}

void deleteFile(const QString& path)
{
    QFile::remove(path);
}

QStringList listFolder(const QString& folder, const QString& pattern)
{
    QDir dir(folder);
    // Lists files only, hidden ones included, sorted by name ignoring case.
    return dir.entryList(QStringList{pattern}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
}

bool isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return false;
    // Counts encoded bytes, not characters, so long non-ASCII names can fail early.
    return QFile::encodeName(name).size() <= MaxFileNameBytes;
}

} // namespace Folders
