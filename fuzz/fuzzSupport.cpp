/*
 * Gives every fuzz target in the process one temporary program folder with id/files and saved
 * inside it, and writes input files there.
 */
#include "fuzzSupport.h"

#include "core/GameState.h"
#include "core/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace fuzzSupport {

const QString& programFolder()
{
    static QTemporaryDir dir;
    // The lambda runs only on the first call, which sets the program folder and makes the
    // subfolders once.
    static const QString path = [] {
        ProgramFolder::setProgramFolder(dir.path());
        QDir().mkpath(dir.path() + QStringLiteral("/id/files"));
        QDir().mkpath(dir.path() + QStringLiteral("/saved"));
        return dir.path();
    }();
    return path;
}

void writeProgramFile(const QString& relative, const QByteArray& bytes)
{
    QFile file(programFolder() + QLatin1Char('/') + relative);
    // A file that cannot be opened is left unwritten without any report.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

} // namespace fuzzSupport
