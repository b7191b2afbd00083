#include "persist/Bas_Saved_Folder.h"

#include "core/Bas_File_Access.h"
#include "core/GameState.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace Bas_Saved_Folder {

QString saveFolder()
{
    // Beside the program while it runs from a folder of its own that it may write to (the build
    // folder, a portable copy); an installed game, or one in a folder it cannot write, keeps its
    // careers in the user's data folder.
    const QString folder = Bas_File_Access::programFolder();
    if (Bas_File_Access::dataBesideProgram() && QFileInfo(folder).isWritable())
        return folder + QStringLiteral("/saved");
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/saved");
}

QString agentFilePath(const QString& extension)
{
    const QString name = Game().AgentProfile.agent + extension;
    // A codename read from a damaged or edited file must not place the career elsewhere.
    if (!Bas_File_Access::usableFileName(name))
        return {};
    return saveFolder() + QLatin1Char('/') + name;
}

QStringList listSavedGames()
{
    const QString folder = saveFolder();
    Bas_File_Access::removeLeftoverTemporaryFiles(folder,
                                                  {QStringLiteral("tvr"), QStringLiteral("msk"), QStringLiteral("tvs")});
    return Bas_File_Access::listFolder(folder, QStringLiteral("*.tvr"));
}

} // namespace Bas_Saved_Folder
