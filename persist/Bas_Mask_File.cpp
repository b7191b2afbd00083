/*
 * Keeps the agent's cracked servers in GameState's 1-based CrackedList, turns them into scrambled
 * ".msk" bytes, reads such bytes back, and formats a readable summary. crackedcount is the shared
 * state: Add_Cracked_Server raises it, capCount clips it to the list size before a walk over the
 * list, and AgentProfile.owned is set to it. Reading first empties the list and then rebuilds it
 * block by block through Add_Cracked_Server, with the same server-block format from
 * Bas_Scrambled_Lines used for writing.
 */
#include "persist/Bas_Mask_File.h"

#include "core/Desktop.h"
#include "persist/Bas_Saved_Folder.h"
#include "persist/Bas_Scrambled_Lines.h"
#include "core/TextFile.h"
#include "persist/FileCommit.h"
#include "world/Bas_Target_Generation.h"

#include <QFile>
#include <limits>

namespace Bas_Mask_File {

using Bas_Scrambled_Lines::CrackedServerBlock;
using Bas_Scrambled_Lines::Number;
using Bas_Scrambled_Lines::NumberForm;
using Bas_Scrambled_Lines::take;
using Bas_Scrambled_Lines::trimSpaces;

namespace {
const QString CrLf = QStringLiteral("\r\n");
const QString Rule = QString(37, QLatin1Char('-'));

QString maskPath()
{
    return Bas_Saved_Folder::agentFilePath(QStringLiteral(".msk"));
}

// Clips only from above; a zero or negative count is left as it is, and the 1-based loops over the
// list then do nothing.
void capCount()
{
    qint32& count = Game().crackedcount;
    if (count > CrackedListSize)
        count = CrackedListSize;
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

QByteArray maskBytes()
{
    GameState& game = Game();
    // With no cracked servers the bytes are empty, and the written file holds only the final line
    // break.
    if (game.crackedcount == 0)
        return {};
    capCount();
    // Sums a fixed 180 per server and the lengths of its text fields so the buffer is sized once
    // before appending.
    qsizetype expected = 0;
    for (int i = 1; i <= game.crackedcount; ++i) {
        const ServerRecord& server = game.CrackedList[i];
        expected += 180 + server.ip.size() + server.hostname.size() + server.password.size() + server.file1.size()
                    + server.file2.size();
    }
    Bas_Scrambled_Lines::ScrambledText text(expected + 2);
    for (int i = 1; i <= game.crackedcount; ++i) {
        const ServerRecord& server = game.CrackedList[i];
        // Servers with a blank address are left out, so the file can hold fewer blocks than
        // crackedcount.
        if (!trimSpaces(server.ip).isEmpty())
            Bas_Scrambled_Lines::appendServerBlock(text, CrackedServerBlock, server);
    }
    return text.bytes();
}

QString Build_Mask_Text()
{
    return QString::fromLatin1(maskBytes());
}

QByteArray maskFileBytes()
{
    QByteArray bytes = maskBytes();
    bytes.append("\r\n", 2);
    return bytes;
}

bool Write_Mask_File()
{
    // Written whole: a failed or interrupted write leaves the previous file as it was.
    return FileCommit::writeWholeFile(maskPath(), maskFileBytes());
}

void Read_Mask_File(QIODevice* device)
{
    using namespace Qt::StringLiterals;
    GameState& game = Game();
    // Everything is reset before the device is checked, so a null device leaves the career with no
    // cracked servers.
    game.crackedcount = 0;
    game.AgentProfile.owned = 0;
    for (ServerRecord& entry : game.CrackedList)
        entry = Bas_Target_Generation::Empty_Server_Record();
    if (!device)
        return;

    ServerRecord current;
    TextFile::LineReader reader(device);
    QByteArray plain;
    QByteArrayView v;
    while (!reader.atEnd()) {
        Bas_Scrambled_Lines::decodeInto(reader.readLineView(), plain);
        const QByteArrayView line(plain);
        // A "crackedcount:" line sets the count, and blocks read after it are added above that
        // position.
        if (take(line, "crackedcount:"_L1, v))
            game.crackedcount = Number(v);
        else if (take(line, CrackedServerBlock.open, v))
            current = Bas_Target_Generation::Empty_Server_Record();
        else if (take(line, CrackedServerBlock.close, v))
            Add_Cracked_Server(current);
        else
            Bas_Scrambled_Lines::readServerField(line, CrackedServerBlock, current, NumberForm::Leading);
    }
    // Set once more so owned matches a count that a "crackedcount:" line changed after the last
    // addition, or a file with no blocks at all.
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
    using namespace Qt::StringLiterals;
    const QString wanted = trimSpaces(address).toLower();
    bool matched = false;
    ServerRecord current;
    TextFile::LineReader reader(&device);
    QByteArray plain;
    QByteArrayView v;
    while (!reader.atEnd()) {
        Bas_Scrambled_Lines::decodeInto(reader.readLineView(), plain);
        const QByteArrayView line(plain);
        if (take(line, CrackedServerBlock.open, v)) {
            current = Bas_Target_Generation::Empty_Server_Record();
        } else if (take(line, "crackedip:"_L1, v)) {
            current.ip = QString::fromLatin1(v);
            matched = trimSpaces(current.ip).toLower() == wanted;
            if (!matched)
                current = Bas_Target_Generation::Empty_Server_Record();
        } else if (matched) {
            if (take(line, CrackedServerBlock.close, v))
                break;
            Bas_Scrambled_Lines::readServerField(line, CrackedServerBlock, current);
        }
    }
    return current;
}

ServerRecord Find_Cracked_Server(const QString& address)
{
    QFile file(maskPath());
    // Unlike Read_Mask_File, a missing or unreadable file is reported to the player before the
    // empty record is returned.
    if (!Bas_Scrambled_Lines::openForReading(file)) {
        desktop().Show_Message(QStringLiteral("Error"),
                               QStringLiteral("Unable to load mask file, this may or may not effect gameplay."), 0);
        return Bas_Target_Generation::Empty_Server_Record();
    }
    return Find_Cracked_Server(file, address);
}

// Capped first so the loop, which counts down and lists the newest cracked server first, stays
// within the list.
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
    // With none cracked the text ends on the rule line, without a trailing line break.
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
