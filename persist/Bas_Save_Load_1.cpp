#include "persist/Bas_Save_Load_1.h"

#include "core/Desktop.h"
#include "core/GameState.h"
#include "persist/Bas_Mask_File.h"
#include "persist/Bas_Saved_Folder.h"
#include "persist/Bas_Scrambled_Lines.h"
#include "core/Folders.h"
#include "core/TextFile.h"
#include "persist/FileCommit.h"
#include "world/Bas_Servers.h"
#include "world/Bas_Target_Generation.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace Bas_Save_Load_1 {

using Bas_Saved_Folder::agentFilePath;
using Bas_Saved_Folder::saveFolder;

using Bas_Scrambled_Lines::Integer;
using Bas_Scrambled_Lines::Number;
using Bas_Scrambled_Lines::trimSpaces;
using Bas_Scrambled_Lines::SavedServerBlock;
using Bas_Scrambled_Lines::ScrambledText;

namespace {
constexpr int NewsKind = 1;
constexpr int HackerKind = 2;
} // namespace

QString Tools_String()
{
    const GameState& game = Game();
    QString text;
    for (int k = 1; k <= OwnedToolsRecord::Count; ++k)
        text += game.OwnedTools.flag(k) ? QLatin1Char('1') : QLatin1Char('0');
    text += game.GameClock.timepm ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

void Parse_Tools_String(const QString& text)
{
    const QString flags = trimSpaces(text);
    auto at = [&flags](int k) { return k <= flags.size() && flags.at(k - 1) == QLatin1Char('1'); };
    GameState& game = Game();
    for (int k = 1; k <= OwnedToolsRecord::Count; ++k)
        game.OwnedTools.flag(k) = at(k);
    game.GameClock.timepm = at(OwnedToolsRecord::Count + 1);
}

QByteArray savedGameBytes()
{
    using namespace Qt::StringLiterals;
    const GameState& game = Game();
    const AgentProfileRecord& agent = game.AgentProfile;
    qsizetype expected = 1024 + agent.agent.size() + agent.email.size() + agent.location.size()
                         + game.gfile.size() + game.gxfile.size();
    for (const QString& entry : game.DataList)
        expected += entry.size() + 12;
    for (int slot = 1; slot <= BoardListSize; ++slot)
        expected += game.HackerServerList[slot].size() + game.NewsServerList[slot].size();
    expected += ServerTableSize * 256;
    ScrambledText text(expected);
    text.line("agent:"_L1, agent.agent);
    text.line("email:"_L1, agent.email);
    text.line("owned:"_L1, agent.owned);
    text.line("location:"_L1, agent.location);
    text.line("score:"_L1, agent.score);
    text.line("cpuspeed:"_L1, agent.cpuspeed);
    text.line("gfile:"_L1, game.gfile);
    text.line("gxfile:"_L1, game.gxfile);
    text.line("timeday:"_L1, game.GameClock.timeday);
    text.line("timehour:"_L1, game.GameClock.timehour);
    text.line("timeminute:"_L1, game.GameClock.timeminute);
    text.line("tools:"_L1, Tools_String());
    for (const QString& entry : game.DataList)
        text.line("datalist:"_L1, trimSpaces(entry));
    for (int slot = BoardListSize; slot >= 1; --slot) {
        text.line("hackerserver:"_L1, trimSpaces(game.HackerServerList[slot]));
        text.line("newsserver:"_L1, trimSpaces(game.NewsServerList[slot]));
    }
    for (int slot = 1; slot <= ServerTableSize; ++slot) {
        const ServerRecord& server = game.ServerTable[slot];
        if (!trimSpaces(server.ip).isEmpty())
            Bas_Scrambled_Lines::appendServerBlock(text, Bas_Scrambled_Lines::SavedServerBlock, server);
    }
    return text.bytes();
}

void writeSavedGame(QIODevice& device)
{
    device.write(savedGameBytes());
}

QString saveFailedNotice()
{
    return QStringLiteral("Save Failed [") + Game().AgentProfile.agent + QStringLiteral(".tvr]");
}

namespace {
// The career's files as one commit: after a kill or a failure anywhere, the next load finds all
// of the old files or all of the new ones.
FileCommit::Commit saveCareer(const QByteArray* ledger)
{
    Game().Sweep_Cracked();
    // Never a file under a name other than the career's own.
    if (!Bas_Saved_Folder::codenameAllowed(Game().AgentProfile.agent))
        return FileCommit::Commit::NotWritten;
    QList<FileCommit::WholeFile> files{{agentFilePath(QStringLiteral(".tvr")), savedGameBytes()},
                                            {agentFilePath(QStringLiteral(".msk")), Bas_Mask_File::maskFileBytes()}};
    if (ledger)
        files.append({agentFilePath(QStringLiteral(".tvs")), *ledger});
    return FileCommit::commitFiles(files);
}
} // namespace

bool Save_Game()
{
    return saveCareer(nullptr) == FileCommit::Commit::Written;
}

FileCommit::Commit Save_Game_Commit()
{
    return saveCareer(nullptr);
}

FileCommit::Commit Save_Game_With_Ledger(const QByteArray& ledger)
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
    using Bas_Scrambled_Lines::take;
    GameState& game = Game();
    if (intoGame) {
        Bas_Servers::Clear_Boards();
        Bas_Target_Generation::Clear_Server_Table();
        game.LoadedDataList.clear();
    }

    AgentSummary summary;
    ServerRecord current = Bas_Target_Generation::Empty_Server_Record();
    if (!device)
        return summary;

    TextFile::LineReader reader(device);
    QByteArray plain;
    QByteArrayView v;
    while (!reader.atEnd()) {
        Bas_Scrambled_Lines::decodeInto(Bas_Scrambled_Lines::trimSpaces(reader.readLineView()), plain);
        const QByteArrayView line(plain);
        if (take(line, "agent:"_L1, v))
            summary.agent = QString::fromLatin1(v);
        else if (take(line, "email:"_L1, v))
            summary.email = QString::fromLatin1(v);
        else if (take(line, "owned:"_L1, v))
            summary.owned = Number(v);
        else if (take(line, "score:"_L1, v))
            summary.score = Number(v);
        else if (take(line, "location:"_L1, v))
            summary.location = QString::fromLatin1(v);
        else if (take(line, "memory:"_L1, v)) {
            // recognised, not used
        }
        else if (take(line, "cpuspeed:"_L1, v))
            summary.cpuspeed = Number(v);
        else if (!intoGame)
            continue;
        else if (take(line, "tools:"_L1, v))
            Parse_Tools_String(QString::fromLatin1(v));
        else if (take(line, "timeday:"_L1, v))
            game.GameClock.timeday = Number(v);
        else if (take(line, "timehour:"_L1, v))
            game.GameClock.timehour = Number(v);
        else if (take(line, "timeminute:"_L1, v))
            game.GameClock.timeminute = Number(v);
        else if (take(line, "hackerserver:"_L1, v))
            Bas_Servers::Add_Board_Entry(QString::fromLatin1(v), HackerKind);
        else if (take(line, "newsserver:"_L1, v))
            Bas_Servers::Add_Board_Entry(QString::fromLatin1(v), NewsKind);
        else if (take(line, "gfile:"_L1, v)) {
            // recognised, not used: no file is selected while the files window is closed
        }
        else if (take(line, "gxfile:"_L1, v))
            game.gxfile = QString::fromLatin1(v);
        else if (take(line, "datalist:"_L1, v)) {
            if (game.LoadedDataList.size() < LoadedDataListSize)
                game.LoadedDataList.append(QString::fromLatin1(v));
        } else if (take(line, SavedServerBlock.open, v))
            current = Bas_Target_Generation::Empty_Server_Record();
        else if (take(line, SavedServerBlock.close, v))
            Bas_Target_Generation::Store_Server(Bas_Target_Generation::Copy_Server_Record(current));
        else
            Bas_Scrambled_Lines::readServerField(line, SavedServerBlock, current);
    }
    return summary;
}

AgentSummary readSavedFile(const QString& path, bool intoGame)
{
    QFile file(path);
    if (!Bas_Scrambled_Lines::openForReading(file))
        return readSavedGame(nullptr, intoGame);
    return readSavedGame(&file, intoGame);
}
} // namespace

AgentSummary Read_Saved_Game(QIODevice* device)
{
    return readSavedGame(device, true);
}

AgentSummary Read_Agent_Summary(QIODevice* device)
{
    return readSavedGame(device, false);
}

AgentSummary Read_Agent_Summary(const QString& path)
{
    return readSavedFile(path, false);
}

AgentSummary Read_Saved_Game(const QString& path)
{
    return readSavedFile(path, true);
}

CareerFile readCareerFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {FileRead::Missing, {}};
    if (info.isFile() && info.size() > Bas_Scrambled_Lines::MaxFileBytes)
        return {FileRead::TooLarge, {}};
    QFile file(path);
    if (!Bas_Scrambled_Lines::openForReading(file))
        return {FileRead::Unreadable, {}};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {FileRead::Unreadable, {}};
    // It grew since it was measured.
    if (bytes.size() > Bas_Scrambled_Lines::MaxFileBytes)
        return {FileRead::TooLarge, {}};
    return {FileRead::Read, bytes};
}

bool Load_Game(const QString& path)
{
    const QFileInfo info(path);
    Bas_Saved_Folder::recoverSavedFolder(info.path());
    // A refused load says why and leaves the game as it was.
    const auto refuse = [](const QString& why) {
        desktop().Show_Message(QStringLiteral("Load Failed"), why, 0);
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
    const QString agent = Read_Agent_Summary(&buffer).agent;
    const QString refusal = Bas_Saved_Folder::loadRefusal(info.fileName(), agent);
    if (!refusal.isEmpty())
        return refuse(refusal);
    // A save of this career that could not be finished leaves files of two saves side by side.
    if (FileCommit::commitUnfinished(info.path(), agent))
        return refuse(QStringLiteral("The last save of this career could not be finished: its files cannot all be "
                                     "put in place yet. Nothing was loaded."));
    // The mask file the career's saves write. One that is there but cannot be read must not be
    // taken for "no cracked servers": the next save would write an empty one over it.
    const QString maskName = agent + QStringLiteral(".msk");
    CareerFile mask = readCareerFile(saveFolder() + QLatin1Char('/') + maskName);
    if (mask.state == FileRead::Unreadable || mask.state == FileRead::TooLarge)
        return refuse(QStringLiteral("The mask file ") + maskName
                      + QStringLiteral(" cannot be read. Loading the career without it would lose its cracked servers."));

    buffer.seek(0);
    const AgentSummary summary = Read_Saved_Game(&buffer);
    AgentProfileRecord& profile = Game().AgentProfile;
    profile.agent = summary.agent;
    profile.email = summary.email;
    profile.location = summary.location;
    profile.owned = summary.owned;
    profile.score = summary.score;
    profile.cpuspeed = summary.cpuspeed;
    Bas_Servers::Seed_Chat_Users();
    Bas_Servers::Refresh_Market_Files();
    // A missing mask file: no cracked servers.
    QBuffer cracked(&mask.bytes);
    cracked.open(QIODevice::ReadOnly);
    Bas_Mask_File::Read_Mask_File(&cracked);
    return true;
}

bool Recreate_Save_Folder()
{
    Folders::makeFolder(saveFolder());
    return Save_Game();
}

} // namespace Bas_Save_Load_1
