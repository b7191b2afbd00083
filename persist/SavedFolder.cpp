#include "persist/SavedFolder.h"

#include "core/Folders.h"
#include "core/GameState.h"
#include "core/ProgramFolder.h"
#include "persist/FileCommit.h"
#include "persist/Scrambling.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace SavedFolder {

namespace {

const QStringList CareerExtensions{QStringLiteral("tvr"), QStringLiteral("msk"), QStringLiteral("tvs")};

enum class CodenameFault { None, Empty, BadCharacter, TooLong };

CodenameFault codenameFault(const QString& codename)
{
    static const QString Forbidden = QStringLiteral("/\\:|<>?*\"");
    if (codename.isEmpty())
        return CodenameFault::Empty;
    if (codename == QLatin1String(".") || codename == QLatin1String("..") || codename.trimmed() != codename)
        return CodenameFault::BadCharacter;
    for (const QChar c : codename) {
        // A character above the scrambling's range would be dropped from the saved game's agent
        // line, which then no longer names its own file.
        if (c.category() == QChar::Other_Control || Forbidden.contains(c)
            || c.unicode() > 255 - Scrambling::ScrambleOffset)
            return CodenameFault::BadCharacter;
    }
    // Every file of a career has a four-character extension (".tvr", ".msk", ".tvs"); the longest
    // name the writer makes beside them is the career's journal (".<codename>.zl-commit").
    const qsizetype longest = FileCommit::longestWrittenName(QFile::encodeName(codename + QStringLiteral(".tvr")));
    return longest <= Folders::MaxFileNameBytes ? CodenameFault::None : CodenameFault::TooLong;
}

} // namespace

QString folderPath()
{
    // Beside the program while it runs from a folder of its own that it may write to (the build
    // folder, a portable copy); an installed game, or one in a folder it cannot write, keeps its
    // careers in the user's data folder.
    const QString folder = ProgramFolder::programFolder();
    if (ProgramFolder::dataBesideProgram() && QFileInfo(folder).isWritable())
        return folder + QStringLiteral("/saved");
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/saved");
}

QString agentFilePath(const QString& extension)
{
    const QString& agent = gameState().agentProfile.codename;
    // A codename read from a damaged or edited file must not place the career elsewhere.
    if (!codenameAllowed(agent))
        return {};
    return folderPath() + QLatin1Char('/') + agent + extension;
}

QStringList careerFiles(const QString& savedGameName)
{
    const QString folder = folderPath() + QLatin1Char('/');
    QString base = savedGameName;
    if (base.endsWith(QLatin1String(".tvr"), Qt::CaseInsensitive))
        base.chop(4);
    return {folder + savedGameName, folder + base + QStringLiteral(".msk"), folder + base + QStringLiteral(".tvs")};
}

void recoverSavedFolder(const QString& folder)
{
    FileCommit::recoverFolder(folder.isEmpty() ? folderPath() : folder, CareerExtensions);
}

QStringList listSavedGames()
{
    const QString folder = folderPath();
    recoverSavedFolder(folder);
    return Folders::listFolder(folder, QStringLiteral("*.tvr"));
}

bool codenameAllowed(const QString& codename)
{
    return codenameFault(codename) == CodenameFault::None;
}

bool codenameTooLong(const QString& codename)
{
    return codenameFault(codename) == CodenameFault::TooLong;
}

QString loadRefusal(const QString& fileName, const QString& agent)
{
    switch (codenameFault(agent)) {
    case CodenameFault::Empty:
        return QStringLiteral("This saved game holds no agent name.");
    case CodenameFault::BadCharacter:
        return QStringLiteral("The agent name in this saved game is not a valid codename.");
    case CodenameFault::TooLong:
        return QStringLiteral("The codename in this saved game is too long.");
    case CodenameFault::None:
        break;
    }
    const QString ownName = agent + QStringLiteral(".tvr");
    if (fileName != ownName)
        return QStringLiteral("This saved game belongs to agent ") + agent
               + QStringLiteral(". To play it, rename the file to ") + ownName + QLatin1Char('.');
    return {};
}

} // namespace SavedFolder
