/*
 * Keeps GameState's cracked list (positions 1 to CrackedListSize) and the agent's scrambled .msk
 * file in step. maskBytes turns the list into one block per server whose address is not blank, and
 * writeMaskFile hands those bytes to FileCommit as a whole file. readMaskFile empties the list and
 * rebuilds it through addCrackedServer at each block's close line. findCrackedServer scans the
 * file rather than the list, so it reports what was last saved.
 */
#include "persist/MaskFile.h"

#include "core/Desktop.h"
#include "core/TextFile.h"
#include "persist/FileCommit.h"
#include "persist/SavedFolder.h"
#include "persist/ScrambledFile.h"
#include "world/TargetGeneration.h"

#include <QFile>
#include <limits>

namespace MaskFile {

using ScrambledFile::CrackedServerBlock;
using ScrambledFile::leadingInteger;
using ScrambledFile::NumberForm;
using ScrambledFile::take;
using ScrambledFile::trimSpaces;

namespace {
const QString CrLf = QStringLiteral("\r\n");
// Thirty-seven dashes, the separator line of the Mask File window.
const QString Rule = QString(37, QLatin1Char('-'));

QString maskPath()
{
    return SavedFolder::agentFilePath(QStringLiteral(".msk"));
}

// Clamps a count above CrackedListSize so that loops over 1..count stay inside the list; a count
// of zero or less is left, and such loops then run no times.
void capCount()
{
    qint32& count = gameState().crackedCount;
    if (count > CrackedListSize)
        count = CrackedListSize;
}

} // namespace

// The count stops at qint32's maximum instead of overflowing. The record is stored only when the
// new count is a real position, but ownedServers follows the count either way: a count of 800
// becomes 801, nothing is stored, and ownedServers reads 801.
void addCrackedServer(const ServerRecord& record)
{
    GameState& game = gameState();
    if (game.crackedCount < std::numeric_limits<qint32>::max())
        ++game.crackedCount;
    // Only positions 1 to 800 exist; a count read from a damaged file may lie anywhere.
    if (game.crackedCount >= 1 && game.crackedCount <= CrackedListSize)
        game.crackedList[game.crackedCount] = TargetGeneration::copyServerRecord(record);
    game.agentProfile.ownedServers = game.crackedCount;
}

QByteArray maskBytes()
{
    GameState& game = gameState();
    if (game.crackedCount == 0)
        return {};
    capCount();
    // Estimates the scrambled length, a fixed 180 per block plus each string field, so the text's
    // buffer is sized once.
    qsizetype expected = 0;
    for (int i = 1; i <= game.crackedCount; ++i) {
        const ServerRecord& server = game.crackedList[i];
        expected += 180 + server.address.size() + server.hostName.size() + server.password.size()
                    + server.firstFile.size() + server.secondFile.size();
    }
    ScrambledFile::ScrambledText text(expected + 2);
    for (int i = 1; i <= game.crackedCount; ++i) {
        const ServerRecord& server = game.crackedList[i];
        // A blank address writes no block, so reading the file back gives fewer servers than the
        // count.
        if (!trimSpaces(server.address).isEmpty())
            ScrambledFile::appendServerBlock(text, CrackedServerBlock, server);
    }
    return text.bytes();
}

QString maskText()
{
    return QString::fromLatin1(maskBytes());
}

QByteArray maskFileBytes()
{
    QByteArray bytes = maskBytes();
    bytes.append("\r\n", 2);
    return bytes;
}

bool writeMaskFile()
{
    // Written whole: a failed or interrupted write leaves the previous file as it was.
    return FileCommit::writeWholeFile(maskPath(), maskFileBytes());
}

void readMaskFile(QIODevice* device)
{
    using namespace Qt::StringLiterals;
    GameState& game = gameState();
    // The list is reset before the device is checked, so a null device leaves it empty.
    game.crackedCount = 0;
    game.agentProfile.ownedServers = 0;
    for (ServerRecord& entry : game.crackedList)
        entry = TargetGeneration::emptyServerRecord();
    if (!device)
        return;

    // Collects a block's fields until its close line stores it; each open line starts it afresh.
    ServerRecord current;
    TextFile::LineReader reader(device);
    QByteArray plain;
    QByteArrayView v;
    while (!reader.atEnd()) {
        ScrambledFile::decodeInto(reader.readLineView(), plain);
        const QByteArrayView line(plain);
        // A "crackedcount:" line sets the count directly, and each later close line then adds
        // after that count.
        if (take(line, "crackedcount:"_L1, v))
            game.crackedCount = leadingInteger(v);
        else if (take(line, CrackedServerBlock.open, v))
            current = TargetGeneration::emptyServerRecord();
        else if (take(line, CrackedServerBlock.close, v))
            addCrackedServer(current);
        else
            ScrambledFile::readServerField(line, CrackedServerBlock, current, NumberForm::Leading);
    }
    // Makes ownedServers match the final count, including a count set by a "crackedcount:" line
    // after the last block.
    game.agentProfile.ownedServers = game.crackedCount;
}

void readMaskFile()
{
    QFile file(maskPath());
    // A missing or unreadable mask file leaves the career with no cracked servers.
    readMaskFile(ScrambledFile::openForReading(file) ? &file : nullptr);
}

ServerRecord findCrackedServer(QIODevice& device, const QString& address)
{
    using namespace Qt::StringLiterals;
    const QString wanted = trimSpaces(address).toLower();
    // Set only at an address line that matches once trimmed and lower-cased, so fields that come
    // before the address line in a block are never read.
    bool matched = false;
    ServerRecord current;
    TextFile::LineReader reader(&device);
    QByteArray plain;
    QByteArrayView v;
    while (!reader.atEnd()) {
        ScrambledFile::decodeInto(reader.readLineView(), plain);
        const QByteArrayView line(plain);
        if (take(line, CrackedServerBlock.open, v)) {
            current = TargetGeneration::emptyServerRecord();
        } else if (take(line, "crackedip:"_L1, v)) {
            current.address = QString::fromLatin1(v);
            matched = trimSpaces(current.address).toLower() == wanted;
            // A mismatch clears the record, so a last block that does not match returns empty. A
            // matched block with no close line returns what was read.
            if (!matched)
                current = TargetGeneration::emptyServerRecord();
        } else if (matched) {
            if (take(line, CrackedServerBlock.close, v))
                break;
            ScrambledFile::readServerField(line, CrackedServerBlock, current);
        }
    }
    return current;
}

ServerRecord findCrackedServer(const QString& address)
{
    QFile file(maskPath());
    // A file that cannot be opened shows a message and gives an empty record.
    if (!ScrambledFile::openForReading(file)) {
        desktop().showMessage(QStringLiteral("Error"),
                              QStringLiteral("Unable to load mask file, this may or may not effect gameplay."), 0);
        return TargetGeneration::emptyServerRecord();
    }
    return findCrackedServer(file, address);
}

QString maskViewText()
{
    const GameState& game = gameState();
    // Clamped first, so the loop below stays in the list; it runs from the highest position down,
    // newest first.
    capCount();
    const AgentProfileRecord& agent = game.agentProfile;
    QString text;
    text += QStringLiteral("Agent: ") + agent.codename + CrLf;
    text += QStringLiteral("Cash: $") + QString::number(agent.cash) + CrLf;
    text += QStringLiteral("Owned: ") + QString::number(agent.ownedServers) + CrLf;
    text += CrLf;
    text += QStringLiteral("CPU: ") + QString::number(agent.processorSpeed) + CrLf;
    text += QStringLiteral("Memory: 512 MB") + CrLf;
    text += Rule + CrLf;
    if (game.crackedCount == 0)
        return text + QStringLiteral("0 Cracked Servers") + CrLf + Rule;
    text += QStringLiteral("Cracked Servers") + CrLf + Rule + CrLf;
    for (int i = game.crackedCount; i >= 1; --i) {
        const ServerRecord& server = game.crackedList[i];
        text += QStringLiteral("Host: ") + server.hostName + CrLf;
        text += QStringLiteral("IP Address: ") + server.address + CrLf;
        text += QStringLiteral("Password: ") + server.password + CrLf;
        text += QStringLiteral("Files: ") + QString::number(server.fileCount) + CrLf;
        text += Rule + CrLf;
    }
    return text;
}

} // namespace MaskFile
