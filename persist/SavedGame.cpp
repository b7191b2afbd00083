#include "persist/SavedGame.h"

#include "core/Desktop.h"
#include "core/Folders.h"
#include "core/GameState.h"
#include "core/TextFile.h"
#include "persist/FileCommit.h"
#include "persist/MaskFile.h"
#include "persist/SavedFolder.h"
#include "persist/ScrambledFile.h"
#include "world/BoardLists.h"
#include "world/TargetGeneration.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace SavedGame {

using SavedFolder::agentFilePath;
using SavedFolder::folderPath;

using ScrambledFile::leadingInteger;
using ScrambledFile::parseInteger;
using ScrambledFile::SavedServerBlock;
using ScrambledFile::ScrambledText;
using ScrambledFile::trimSpaces;

namespace {
constexpr int NewsKind = 1;
constexpr int HackerKind = 2;
} // namespace

QString toolFlagsText()
{
    const GameState& game = gameState();
    QString text;
    for (int k = 1; k <= OwnedToolsRecord::Count; ++k)
        text += game.ownedTools.flag(k) ? QLatin1Char('1') : QLatin1Char('0');
    text += game.gameClock.afternoon ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

void parseToolFlags(const QString& text)
{
    const QString flags = trimSpaces(text);
    auto at = [&flags](int k) { return k <= flags.size() && flags.at(k - 1) == QLatin1Char('1'); };
    GameState& game = gameState();
    for (int k = 1; k <= OwnedToolsRecord::Count; ++k)
        game.ownedTools.flag(k) = at(k);
    game.gameClock.afternoon = at(OwnedToolsRecord::Count + 1);
}

QByteArray savedGameBytes()
{
    using namespace Qt::StringLiterals;
    const GameState& game = gameState();
    const AgentProfileRecord& agent = game.agentProfile;
    qsizetype expected = 1024 + agent.codename.size() + agent.email.size() + agent.location.size()
                         + game.selectedFile.size() + game.heldFile.size();
    for (const QString& entry : game.dataList)
        expected += entry.size() + 12;
    for (int slot = 1; slot <= BoardListSize; ++slot)
        expected += game.hackerBoardPosts[slot].size() + game.newsBoardPosts[slot].size();
    expected += ServerTableSize * 256;
    ScrambledText text(expected);
    text.line("agent:"_L1, agent.codename);
    text.line("email:"_L1, agent.email);
    text.line("owned:"_L1, agent.ownedServers);
    text.line("location:"_L1, agent.location);
    text.line("score:"_L1, agent.cash);
    text.line("cpuspeed:"_L1, agent.processorSpeed);
    text.line("gfile:"_L1, game.selectedFile);
    text.line("gxfile:"_L1, game.heldFile);
    text.line("timeday:"_L1, game.gameClock.day);
    text.line("timehour:"_L1, game.gameClock.hour);
    text.line("timeminute:"_L1, game.gameClock.minute);
    text.line("tools:"_L1, toolFlagsText());
    for (const QString& entry : game.dataList)
        text.line("datalist:"_L1, trimSpaces(entry));
    for (int slot = BoardListSize; slot >= 1; --slot) {
        text.line("hackerserver:"_L1, trimSpaces(game.hackerBoardPosts[slot]));
        text.line("newsserver:"_L1, trimSpaces(game.newsBoardPosts[slot]));
    }
    for (int slot = 1; slot <= ServerTableSize; ++slot) {
        const ServerRecord& server = game.serverTable[slot];
        if (!trimSpaces(server.address).isEmpty())
            ScrambledFile::appendServerBlock(text, ScrambledFile::SavedServerBlock, server);
    }
    return text.bytes();
}

void writeSavedGame(QIODevice& device)
{
    device.write(savedGameBytes());
}

QString saveFailedNotice()
{
    return QStringLiteral("Save Failed [") + gameState().agentProfile.codename + QStringLiteral(".tvr]");
}

namespace {
// The career's files as one commit: after a kill or a failure anywhere, the next load finds all
// of the old files or all of the new ones.
FileCommit::Commit saveCareer(const QByteArray* ledger)
{
    gameState().sweepCrackedList();
    // Never a file under a name other than the career's own.
    if (!SavedFolder::codenameAllowed(gameState().agentProfile.codename))
        return FileCommit::Commit::NotWritten;
    QList<FileCommit::WholeFile> files{{agentFilePath(QStringLiteral(".tvr")), savedGameBytes()},
                                       {agentFilePath(QStringLiteral(".msk")), MaskFile::maskFileBytes()}};
    if (ledger)
        files.append({agentFilePath(QStringLiteral(".tvs")), *ledger});
    return FileCommit::commitFiles(files);
}
} // namespace

bool saveGame()
{
    return saveCareer(nullptr) == FileCommit::Commit::Written;
}

FileCommit::Commit commitSavedGame()
{
    return saveCareer(nullptr);
}

FileCommit::Commit saveGameWithLedger(const QByteArray& ledger)
{
    return saveCareer(&ledger);
}

namespace {
// The one reader of a saved game. It always takes the agent's figures, each from the line whose key
// it is (the last such line); reading into the game, it first empties the boards, the server table
// and the loaded data list and then reads the rest of the career into GameState. Without the game
// it touches nothing but the summary.
AgentSummary readSavedGame(QIODevice* device, bool intoGame)
{
    using namespace Qt::StringLiterals;
    using ScrambledFile::take;
    GameState& game = gameState();
    if (intoGame) {
        BoardLists::clearBoards();
        TargetGeneration::clearServerTable();
        game.loadedDataList.clear();
    }

    AgentSummary summary;
    ServerRecord current = TargetGeneration::emptyServerRecord();
    if (!device)
        return summary;

    TextFile::LineReader reader(device);
    QByteArray plain;
    QByteArrayView v;
    while (!reader.atEnd()) {
        ScrambledFile::decodeInto(ScrambledFile::trimSpaces(reader.readLineView()), plain);
        const QByteArrayView line(plain);
        if (take(line, "agent:"_L1, v))
            summary.codename = QString::fromLatin1(v);
        else if (take(line, "email:"_L1, v))
            summary.email = QString::fromLatin1(v);
        else if (take(line, "owned:"_L1, v))
            summary.ownedServers = leadingInteger(v);
        else if (take(line, "score:"_L1, v))
            summary.cash = leadingInteger(v);
        else if (take(line, "location:"_L1, v))
            summary.location = QString::fromLatin1(v);
        else if (take(line, "memory:"_L1, v)) {
            // recognised, not used
        } else if (take(line, "cpuspeed:"_L1, v))
            summary.processorSpeed = leadingInteger(v);
        else if (!intoGame)
            continue;
        else if (take(line, "tools:"_L1, v))
            parseToolFlags(QString::fromLatin1(v));
        else if (take(line, "timeday:"_L1, v))
            game.gameClock.day = leadingInteger(v);
        else if (take(line, "timehour:"_L1, v))
            game.gameClock.hour = leadingInteger(v);
        else if (take(line, "timeminute:"_L1, v))
            game.gameClock.minute = leadingInteger(v);
        else if (take(line, "hackerserver:"_L1, v))
            BoardLists::addBoardPost(QString::fromLatin1(v), HackerKind);
        else if (take(line, "newsserver:"_L1, v))
            BoardLists::addBoardPost(QString::fromLatin1(v), NewsKind);
        else if (take(line, "gfile:"_L1, v)) {
            // recognised, not used: no file is selected while the files window is closed
        } else if (take(line, "gxfile:"_L1, v))
            game.heldFile = QString::fromLatin1(v);
        else if (take(line, "datalist:"_L1, v)) {
            if (game.loadedDataList.size() < LoadedDataListSize)
                game.loadedDataList.append(QString::fromLatin1(v));
        } else if (take(line, SavedServerBlock.open, v))
            current = TargetGeneration::emptyServerRecord();
        else if (take(line, SavedServerBlock.close, v))
            TargetGeneration::storeServer(TargetGeneration::copyServerRecord(current));
        else
            ScrambledFile::readServerField(line, SavedServerBlock, current);
    }
    return summary;
}

AgentSummary readSavedFile(const QString& path, bool intoGame)
{
    QFile file(path);
    if (!ScrambledFile::openForReading(file))
        return readSavedGame(nullptr, intoGame);
    return readSavedGame(&file, intoGame);
}
} // namespace

AgentSummary readIntoGame(QIODevice* device)
{
    return readSavedGame(device, true);
}

AgentSummary readAgentSummary(QIODevice* device)
{
    return readSavedGame(device, false);
}

AgentSummary readAgentSummary(const QString& path)
{
    return readSavedFile(path, false);
}

AgentSummary readIntoGame(const QString& path)
{
    return readSavedFile(path, true);
}

CareerFile readCareerFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {FileRead::Missing, {}};
    if (info.isFile() && info.size() > ScrambledFile::MaxFileBytes)
        return {FileRead::TooLarge, {}};
    QFile file(path);
    if (!ScrambledFile::openForReading(file))
        return {FileRead::Unreadable, {}};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {FileRead::Unreadable, {}};
    // It grew since it was measured.
    if (bytes.size() > ScrambledFile::MaxFileBytes)
        return {FileRead::TooLarge, {}};
    return {FileRead::Read, bytes};
}

bool loadGame(const QString& path)
{
    const QFileInfo info(path);
    SavedFolder::recoverSavedFolder(info.path());
    // A refused load says why and leaves the game as it was.
    const auto refuse = [](const QString& why) {
        desktop().showMessage(QStringLiteral("Load Failed"), why, 0);
        return false;
    };
    // The check and the load read the same bytes. (A file gone since it was listed holds no agent.)
    CareerFile saved = readCareerFile(path);
    if (saved.state == FileRead::TooLarge)
        return refuse(QStringLiteral("This saved game is too large to load."));
    if (saved.state == FileRead::Unreadable)
        return refuse(QStringLiteral("This saved game cannot be read."));
    QBuffer buffer(&saved.bytes);
    buffer.open(QIODevice::ReadOnly);
    const QString agent = readAgentSummary(&buffer).codename;
    const QString refusal = SavedFolder::loadRefusal(info.fileName(), agent);
    if (!refusal.isEmpty())
        return refuse(refusal);
    // A save of this career that could not be finished leaves files of two saves side by side.
    if (FileCommit::commitUnfinished(info.path(), agent))
        return refuse(QStringLiteral("The last save of this career could not be finished: its files cannot all be "
                                     "put in place yet. Nothing was loaded."));
    // The mask file the career's saves write. One that is there but cannot be read must not be
    // taken for "no cracked servers": the next save would write an empty one over it.
    const QString maskName = agent + QStringLiteral(".msk");
    CareerFile mask = readCareerFile(folderPath() + QLatin1Char('/') + maskName);
    if (mask.state == FileRead::Unreadable || mask.state == FileRead::TooLarge)
        return refuse(
            QStringLiteral("The mask file ") + maskName
            + QStringLiteral(" cannot be read. Loading the career without it would lose its cracked servers."));

    buffer.seek(0);
    const AgentSummary summary = readIntoGame(&buffer);
    AgentProfileRecord& profile = gameState().agentProfile;
    profile.codename = summary.codename;
    profile.email = summary.email;
    profile.location = summary.location;
    profile.ownedServers = summary.ownedServers;
    profile.cash = summary.cash;
    profile.processorSpeed = summary.processorSpeed;
    BoardLists::seedChatNicknames();
    BoardLists::refreshMarketFiles();
    // A missing mask file: no cracked servers.
    QBuffer cracked(&mask.bytes);
    cracked.open(QIODevice::ReadOnly);
    MaskFile::readMaskFile(&cracked);
    return true;
}

bool saveGameMakingFolder()
{
    Folders::makeFolder(folderPath());
    return saveGame();
}

} // namespace SavedGame
