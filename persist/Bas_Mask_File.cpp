#include "persist/Bas_Mask_File.h"

#include "core/Desktop.h"
#include "persist/Bas_Encode_Decode.h"
#include "persist/Bas_Save_Load_1.h"
#include "persist/Bas_Scrambled_Lines.h"
#include "shell/Bas_File_Access.h"
#include "world/Bas_Target_Generation.h"

#include <QFile>
#include <limits>

namespace Bas_Mask_File {

using Bas_Scrambled_Lines::Integer;
using Bas_Scrambled_Lines::Number;
using Bas_Scrambled_Lines::trimSpaces;

namespace {
const QString CrLf = QStringLiteral("\r\n");
const QString Rule = QString(37, QLatin1Char('-'));

bool take(const QString& line, QLatin1StringView key, QString& value)
{
    if (!line.startsWith(key))
        return false;
    value = line.mid(key.size());
    return true;
}

QString maskPath()
{
    return Bas_Save_Load_1::agentFilePath(QStringLiteral(".msk"));
}

void capCount()
{
    qint32& count = Game().crackedcount;
    if (count > CrackedListSize)
        count = CrackedListSize;
}

// The field lines shared by the load and the lookup; false when the line is none of them.
// The lookup converts the trace time as a whole, the load takes the number at its start.
bool readField(const QString& line, ServerRecord& record, bool traceTimeWhole)
{
    QString v;
    if (take(line, QLatin1StringView("crackedip:"), v))
        record.ip = v;
    else if (take(line, QLatin1StringView("crackedhostname:"), v))
        record.hostname = v;
    else if (take(line, QLatin1StringView("crackedpassword:"), v))
        record.password = v;
    else if (take(line, QLatin1StringView("crackedmoney:"), v))
        Integer(v, record.money);
    else if (take(line, QLatin1StringView("crackedfile1:"), v))
        record.file1 = v;
    else if (take(line, QLatin1StringView("crackedfile2:"), v))
        record.file2 = v;
    else if (take(line, QLatin1StringView("crackedfilecount:"), v))
        Integer(v, record.filecount);
    else if (take(line, QLatin1StringView("crackedtracetime:"), v)) {
        if (traceTimeWhole)
            Integer(v, record.tracetime);
        else
            record.tracetime = Number(v);
    } else
        return false;
    return true;
}
} // namespace

void Add_Cracked_Server(const ServerRecord& record)
{
    GameState& game = Game();
    if (game.crackedcount < std::numeric_limits<qint32>::max())
        ++game.crackedcount;
    // Only positions 1 to 800 exist; a count read from a damaged file may lie anywhere.
    if (game.crackedcount >= 1 && game.crackedcount <= CrackedListSize)
        game.CrackedList[game.crackedcount] = Bas_Target_Generation::Copy_Server_Record(record);
    game.AgentProfile.owned = game.crackedcount;
}

QString Build_Mask_Text()
{
    using Bas_Scrambled_Lines::encodedLine;
    GameState& game = Game();
    if (game.crackedcount == 0)
        return {};
    capCount();
    QString text;
    for (int i = 1; i <= game.crackedcount; ++i) {
        const ServerRecord& server = game.CrackedList[i];
        if (trimSpaces(server.ip).isEmpty())
            continue;
        text += encodedLine(QStringLiteral("[cracked]")) + CrLf;
        text += encodedLine(QStringLiteral("crackedip:"), server.ip) + CrLf;
        text += encodedLine(QStringLiteral("crackedhostname:"), server.hostname) + CrLf;
        text += encodedLine(QStringLiteral("crackedpassword:"), server.password) + CrLf;
        text += encodedLine(QStringLiteral("crackedmoney:"), QString::number(server.money)) + CrLf;
        text += encodedLine(QStringLiteral("crackedfile1:"), server.file1) + CrLf;
        text += encodedLine(QStringLiteral("crackedfile2:"), server.file2) + CrLf;
        text += encodedLine(QStringLiteral("crackedfilecount:"), QString::number(server.filecount)) + CrLf;
        text += encodedLine(QStringLiteral("crackedtracetime:"), QString::number(server.tracetime)) + CrLf;
        text += encodedLine(QStringLiteral("[endcracked]")) + CrLf;
    }
    return text;
}

void Write_Mask_File()
{
    const QByteArray bytes = Bas_File_Access::toBytes(Build_Mask_Text() + CrLf);
    // Written whole: a failed or interrupted write leaves the previous file as it was.
    Bas_File_Access::writeWholeFile(maskPath(), [&bytes](QIODevice& device) { device.write(bytes); });
}

void Read_Mask_File(QIODevice* device)
{
    GameState& game = Game();
    game.crackedcount = 0;
    game.AgentProfile.owned = 0;
    for (ServerRecord& entry : game.CrackedList)
        entry = Bas_Target_Generation::Empty_Server_Record();
    if (!device)
        return;

    ServerRecord current;
    Bas_File_Access::LineReader reader(device);
    QString v;
    while (!reader.atEnd()) {
        const QString raw = reader.readLine();
        const QString line = Bas_Encode_Decode::Decode_Line(raw);
        if (take(line, QLatin1StringView("crackedcount:"), v))
            game.crackedcount = Number(v);
        else if (take(line, QLatin1StringView("[cracked]"), v))
            current = Bas_Target_Generation::Empty_Server_Record();
        else if (take(line, QLatin1StringView("[endcracked]"), v))
            Add_Cracked_Server(current);
        else
            readField(line, current, false);
    }
    game.AgentProfile.owned = game.crackedcount;
}

void Read_Mask_File()
{
    QFile file(maskPath());
    // A missing or unreadable mask file leaves the career with no cracked servers.
    Read_Mask_File(Bas_Scrambled_Lines::openForReading(file) ? &file : nullptr);
}

ServerRecord Find_Cracked_Server(QIODevice& device, const QString& address)
{
    const QString wanted = trimSpaces(address).toLower();
    bool matched = false;
    ServerRecord current;
    Bas_File_Access::LineReader reader(&device);
    QString v;
    while (!reader.atEnd()) {
        const QString raw = reader.readLine();
        const QString line = Bas_Encode_Decode::Decode_Line(raw);
        if (take(line, QLatin1StringView("[cracked]"), v)) {
            current = Bas_Target_Generation::Empty_Server_Record();
        } else if (take(line, QLatin1StringView("crackedip:"), v)) {
            current.ip = v;
            matched = trimSpaces(v).toLower() == wanted;
            if (!matched)
                current = Bas_Target_Generation::Empty_Server_Record();
        } else if (matched) {
            if (take(line, QLatin1StringView("[endcracked]"), v))
                break;
            readField(line, current, true);
        }
    }
    return current;
}

ServerRecord Find_Cracked_Server(const QString& address)
{
    QFile file(maskPath());
    if (!Bas_Scrambled_Lines::openForReading(file)) {
        desktop().Show_Message(QStringLiteral("Error"),
                               QStringLiteral("Unable to load mask file, this may or may not effect gameplay."), 0);
        return Bas_Target_Generation::Empty_Server_Record();
    }
    return Find_Cracked_Server(file, address);
}

QString Build_Mask_View()
{
    const GameState& game = Game();
    capCount();
    const AgentProfileRecord& agent = game.AgentProfile;
    QString text;
    text += QStringLiteral("Agent: ") + agent.agent + CrLf;
    text += QStringLiteral("Cash: $") + QString::number(agent.score) + CrLf;
    text += QStringLiteral("Owned: ") + QString::number(agent.owned) + CrLf;
    text += CrLf;
    text += QStringLiteral("CPU: ") + QString::number(agent.cpuspeed) + CrLf;
    text += QStringLiteral("Memory: 512 MB") + CrLf;
    text += Rule + CrLf;
    if (game.crackedcount == 0)
        return text + QStringLiteral("0 Cracked Servers") + CrLf + Rule;
    text += QStringLiteral("Cracked Servers") + CrLf + Rule + CrLf;
    for (int i = game.crackedcount; i >= 1; --i) {
        const ServerRecord& server = game.CrackedList[i];
        text += QStringLiteral("Host: ") + server.hostname + CrLf;
        text += QStringLiteral("IP Address: ") + server.ip + CrLf;
        text += QStringLiteral("Password: ") + server.password + CrLf;
        text += QStringLiteral("Files: ") + QString::number(server.filecount) + CrLf;
        text += Rule + CrLf;
    }
    return text;
}

} // namespace Bas_Mask_File
