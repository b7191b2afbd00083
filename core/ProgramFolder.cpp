/*
 * Finds the folder that holds the data folder "id" and builds paths below it. dataFolderFor tries
 * the program's folder, then a build-time install path, then the system's data locations.
 * programFolder caches that answer once, but a test's override always wins.
 */
#include "core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ProgramFolder {

namespace {
QString& overriddenFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString dataFolderFor(const QString& programDir)
{
    const auto holdsData = [](const QString& folder) { return QFileInfo(folder + QStringLiteral("/id")).isDir(); };
    if (holdsData(programDir))
        return programDir;
#ifdef ZL_INSTALLED_DATA
    // The install places the data at a fixed path from the program: bin/ beside share/zerolith/.
    const QString installed = QDir::cleanPath(programDir + QLatin1Char('/') + QStringLiteral(ZL_INSTALLED_DATA));
    if (holdsData(installed))
        return installed;
#endif
    const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("zerolith/id"),
                                                 QStandardPaths::LocateDirectory);
    if (!found.isEmpty())
        return QFileInfo(found).path();
    return programDir;
}

QString programFolder()
{
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
    // Looked up once: the program does not move while it runs.
    static const QString folder = dataFolderFor(QCoreApplication::applicationDirPath());
    return folder;
}

bool dataBesideProgram()
{
    // An override counts as beside the program, whatever folder it names.
    return !overriddenFolder().isEmpty() || programFolder() == QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder)
{
    overriddenFolder() = folder;
}

QString programPath(const QString& relative)
{
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Example: "\id\x-09.imz" becomes "id/x-09.imz", giving programFolder() + "/id/x-09.imz".
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    return programFolder() + QLatin1Char('/') + rel;
}

} // namespace ProgramFolder
