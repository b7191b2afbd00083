#include "persist/Bas_Save_Load_1.h"

#include "core/Desktop.h"
#include "core/GameState.h"
#include "persist/Bas_Encode_Decode.h"
#include "persist/Bas_Mask_File.h"
#include "persist/Bas_Scrambled_Lines.h"
#include "shell/Bas_File_Access.h"
#include "world/Bas_Servers.h"
#include "world/Bas_Target_Generation.h"

#include <QFile>

namespace Bas_Save_Load_1 {

using Bas_Scrambled_Lines::Integer;
using Bas_Scrambled_Lines::Number;
using Bas_Scrambled_Lines::trimSpaces;
using Bas_Scrambled_Lines::writeLine;

namespace {
constexpr int NewsKind = 1;
constexpr int HackerKind = 2;

QString number(qint32 value)
{
    return QString::number(value);
}

// Takes the value after the key when the line starts with it.
bool take(const QString& line, QLatin1StringView key, QString& value)
{
    if (!line.startsWith(key))
        return false;
    value = line.mid(key.size());
    return true;
}
} // namespace

QString saveFolder()
{
    return Bas_File_Access::programPath(QStringLiteral("saved"));
}

QString agentFilePath(const QString& extension)
{
    const QString& agent = Game().AgentProfile.agent;
    // A codename read from a damaged or edited file must not place the career elsewhere.
    if (agent.contains(QLatin1Char('/')) || agent.contains(QLatin1Char('\\')) || agent.contains(QChar(0)))
        return {};
    return saveFolder() + QLatin1Char('/') + agent + extension;
}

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

void writeSavedGame(QIODevice& device)
{
    const GameState& game = Game();
    const AgentProfileRecord& agent = game.AgentProfile;
    writeLine(device, QStringLiteral("agent:"), agent.agent);
    writeLine(device, QStringLiteral("email:"), agent.email);
    writeLine(device, QStringLiteral("owned:"), number(agent.owned));
    writeLine(device, QStringLiteral("location:"), agent.location);
    writeLine(device, QStringLiteral("score:"), number(agent.score));
    writeLine(device, QStringLiteral("cpuspeed:"), number(agent.cpuspeed));
    writeLine(device, QStringLiteral("gfile:"), game.gfile);
    writeLine(device, QStringLiteral("gxfile:"), game.gxfile);
    writeLine(device, QStringLiteral("timeday:"), number(game.GameClock.timeday));
    writeLine(device, QStringLiteral("timehour:"), number(game.GameClock.timehour));
    writeLine(device, QStringLiteral("timeminute:"), number(game.GameClock.timeminute));
    writeLine(device, QStringLiteral("tools:"), Tools_String());
    for (const QString& entry : game.DataList)
        writeLine(device, QStringLiteral("datalist:"), trimSpaces(entry));
    for (int slot = BoardListSize; slot >= 1; --slot) {
        writeLine(device, QStringLiteral("hackerserver:"), trimSpaces(game.HackerServerList[slot]));
        writeLine(device, QStringLiteral("newsserver:"), trimSpaces(game.NewsServerList[slot]));
    }
    for (int slot = 1; slot <= ServerTableSize; ++slot) {
        const ServerRecord& server = game.ServerTable[slot];
        if (trimSpaces(server.ip).isEmpty())
            continue;
        writeLine(device, QStringLiteral("[server]"));
        writeLine(device, QStringLiteral("serverip:"), server.ip);
        writeLine(device, QStringLiteral("serverhostname:"), server.hostname);
        writeLine(device, QStringLiteral("serverpassword:"), server.password);
        writeLine(device, QStringLiteral("servermoney:"), number(server.money));
        writeLine(device, QStringLiteral("serverfile1:"), server.file1);
        writeLine(device, QStringLiteral("serverfile2:"), server.file2);
        writeLine(device, QStringLiteral("serverfilecount:"), number(server.filecount));
        writeLine(device, QStringLiteral("servertracetime:"), number(server.tracetime));
        writeLine(device, QStringLiteral("[endserver]"));
    }
}

void Save_Game()
{
    Game().Sweep_Cracked();
    // Written whole: a failed or interrupted save leaves the previous file as it was.
    Bas_File_Access::writeWholeFile(agentFilePath(QStringLiteral(".tvr")), writeSavedGame);
    Bas_Mask_File::Write_Mask_File();
}

AgentSummary Read_Saved_Game(QIODevice* device)
{
    GameState& game = Game();
    Bas_Servers::Clear_Boards();
    Bas_Target_Generation::Clear_Server_Table();
    game.LoadedDataList.clear();

    AgentSummary summary;
    ServerRecord current = Bas_Target_Generation::Empty_Server_Record();
    if (!device)
        return summary;

    Bas_File_Access::LineReader reader(device);
    QString v;
    while (!reader.atEnd()) {
        const QString raw = reader.readLine();
        const QString line = Bas_Encode_Decode::Decode_Line(trimSpaces(raw));
        if (take(line, QLatin1StringView("agent:"), v))
            summary.agent = v;
        else if (take(line, QLatin1StringView("email:"), v))
            summary.email = v;
        else if (take(line, QLatin1StringView("owned:"), v))
            summary.owned = Number(v);
        else if (take(line, QLatin1StringView("score:"), v))
            summary.score = Number(v);
        else if (take(line, QLatin1StringView("location:"), v))
            summary.location = v;
        else if (take(line, QLatin1StringView("memory:"), v)) {
            // recognised, not used
        }
        else if (take(line, QLatin1StringView("cpuspeed:"), v))
            summary.cpuspeed = Number(v);
        else if (take(line, QLatin1StringView("tools:"), v))
            Parse_Tools_String(v);
        else if (take(line, QLatin1StringView("timeday:"), v))
            game.GameClock.timeday = Number(v);
        else if (take(line, QLatin1StringView("timehour:"), v))
            game.GameClock.timehour = Number(v);
        else if (take(line, QLatin1StringView("timeminute:"), v))
            game.GameClock.timeminute = Number(v);
        else if (take(line, QLatin1StringView("hackerserver:"), v))
            Bas_Servers::Add_Board_Entry(v, HackerKind);
        else if (take(line, QLatin1StringView("newsserver:"), v))
            Bas_Servers::Add_Board_Entry(v, NewsKind);
        else if (take(line, QLatin1StringView("gfile:"), v)) {
            // recognised, not used: no file is selected while the files window is closed
        }
        else if (take(line, QLatin1StringView("gxfile:"), v))
            game.gxfile = v;
        else if (take(line, QLatin1StringView("datalist:"), v)) {
            if (game.LoadedDataList.size() < LoadedDataListSize)
                game.LoadedDataList.append(v);
        } else if (take(line, QLatin1StringView("[server]"), v))
            current = Bas_Target_Generation::Empty_Server_Record();
        else if (take(line, QLatin1StringView("serverip:"), v))
            current.ip = v;
        else if (take(line, QLatin1StringView("serverhostname:"), v))
            current.hostname = v;
        else if (take(line, QLatin1StringView("serverpassword:"), v))
            current.password = v;
        else if (take(line, QLatin1StringView("servermoney:"), v))
            Integer(v, current.money);
        else if (take(line, QLatin1StringView("serverfile1:"), v))
            current.file1 = v;
        else if (take(line, QLatin1StringView("serverfile2:"), v))
            current.file2 = v;
        else if (take(line, QLatin1StringView("serverfilecount:"), v))
            Integer(v, current.filecount);
        else if (take(line, QLatin1StringView("servertracetime:"), v))
            Integer(v, current.tracetime);
        else if (take(line, QLatin1StringView("[endserver]"), v))
            Bas_Target_Generation::Store_Server(Bas_Target_Generation::Copy_Server_Record(current));
    }
    return summary;
}

AgentSummary Read_Saved_Game(const QString& path)
{
    QFile file(path);
    if (!Bas_Scrambled_Lines::openForReading(file))
        return Read_Saved_Game(static_cast<QIODevice*>(nullptr));
    return Read_Saved_Game(&file);
}

void Load_Game(const QString& path)
{
    const AgentSummary summary = Read_Saved_Game(path);
    AgentProfileRecord& agent = Game().AgentProfile;
    agent.agent = summary.agent;
    agent.email = summary.email;
    agent.location = summary.location;
    agent.owned = summary.owned;
    agent.score = summary.score;
    agent.cpuspeed = summary.cpuspeed;
    Bas_Servers::Seed_Chat_Users();
    Bas_Servers::Refresh_Market_Files();
    Bas_Mask_File::Read_Mask_File();
    desktop().openControlCenter();
    // A career that ended while the control center opened has already brought the menu back.
    if (desktop().controlCenterOpen())
        desktop().mainMenu().minimizeMainMenu();
    desktop().controlCenter().Set_Stats();
}

void Recreate_Save_Folder()
{
    Bas_File_Access::makeFolder(saveFolder());
    Save_Game();
}

} // namespace Bas_Save_Load_1
