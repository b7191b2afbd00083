#include "world/TargetGeneration.h"

#include "core/Folders.h"
#include "core/LeadingNumber.h"
#include "core/ProgramFolder.h"
#include "core/Random.h"
#include "core/TextFile.h"
#include "ui/StealableFiles.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

namespace TargetGeneration {

namespace {

std::optional<QStringList>& wordListCache()
{
    static std::optional<QStringList> words;
    return words;
}

const QStringList& wordList()
{
    auto& cache = wordListCache();
    if (!cache) {
        QStringList lines;
        TextFile::readLines(ProgramFolder::programPath(QStringLiteral("\\id\\x-09.imz")), lines);
        cache = lines;
    }
    return *cache;
}

// Line n (from 1) of the word list, trimmed and lower-cased; nothing when the line is not there.
std::optional<QString> wordAt(int line)
{
    const QStringList& words = wordList();
    if (line < 1 || line > words.size())
        return std::nullopt;
    return words[line - 1].trimmed().toLower();
}

bool hasRejectedCharacter(const QString& candidate)
{
    static const QString rejected = QStringLiteral("*!@#%^()_-+0123456789");
    for (const QChar c : candidate) {
        if (rejected.contains(c))
            return true;
    }
    return false;
}

// One word pair: word at line a followed by the word `back` lines before it. A pick that cannot
// read the list gives up with what it has.
struct PairResult {
    QString candidate;
    bool failed = false;
};

PairResult pickPair(int a, int b, QString& second)
{
    const auto first = wordAt(a);
    if (!first)
        return {QString(), true};
    if (b >= 1) {
        const auto word = wordAt(b);
        if (!word)
            return {*first, true};
        second = *word;
    }
    return {*first + second, false};
}

// Draws a word list gives before a pick settles for the built-in word: a sound list is accepted
// within a few draws, while a list of nothing acceptable would otherwise be drawn from for ever.
constexpr int MaxWordDraws = 1000;
// The word of a pick whose list offered nothing acceptable (eight letters, a password as well).
const QString FallbackWord = QStringLiteral("terminal");

QString pickHostWord()
{
    QString second;
    for (int draw = 0; draw < MaxWordDraws; ++draw) {
        const int a = roundHalfToEven(randomFraction() * 1700 + 60);
        const int b = a - roundHalfToEven(randomFraction() * 60 + 1);
        const PairResult pair = pickPair(a, b, second);
        if (pair.failed || !hasRejectedCharacter(pair.candidate))
            return pair.candidate;
    }
    return FallbackWord;
}

QString pickPasswordWord()
{
    QString second;
    for (int draw = 0; draw < MaxWordDraws; ++draw) {
        const int a = roundHalfToEven(randomFraction() * 1600 + 60);
        const int b = a - roundHalfToEven(randomFraction() * 60 + 4);
        const PairResult pair = pickPair(a, b, second);
        const QString candidate = pair.candidate.left(8).trimmed().toLower();
        if (pair.failed)
            return candidate;
        if (!hasRejectedCharacter(candidate) && candidate.size() == 8)
            return candidate;
    }
    return FallbackWord;
}

} // namespace

void reloadWordList()
{
    wordListCache().reset();
}

QString generateAddress()
{
    QStringList fields;
    for (int i = 0; i < 4; ++i)
        fields.append(QString::number(1 + roundHalfToEven(randomFraction() * 254)));
    return fields.join(QLatin1Char('.'));
}

QString generateHostName()
{
    const int k = floorToInt(randomFraction() * 5);
    const QString word = pickHostWord().trimmed();
    const char* suffix = k == 2 ? ".net" : k == 4 ? ".org" : ".com";
    return word + QLatin1String(suffix);
}

QString generatePassword()
{
    const int k = 1 + roundHalfToEven(randomFraction() * 7);
    QString password;
    if (k == 2) {
        for (int i = 0; i < 8; ++i)
            password.append(QChar('a' + qBound(0, floorToInt(randomFraction() * 26), 25)));
    } else {
        password = pickPasswordWord();
    }
    return password.toLower();
}

qint32 generateBalance()
{
    const double cash = gameState().agentProfile.cash;
    return roundHalfToEven((randomFraction() * 5 + 1) * cash / 10);
}

qint32 generateTraceTime()
{
    const GameState& game = gameState();
    if (game.agentProfile.cash == 0)
        return 20;
    const int owned = game.agentProfile.ownedServers;
    if (owned >= 300)
        return 5 + roundHalfToEven(randomFraction() * 5);
    struct Step {
        int below;
        int base;
    };
    static constexpr Step table[] = {
        {3, 30}, {6, 18}, {9, 14},  {15, 12}, {20, 10}, {30, 9},  {35, 8},
        {45, 6}, {70, 5}, {100, 4}, {200, 3}, {250, 2}, {300, 1},
    };
    int base = 1;
    for (const Step& step : table) {
        if (owned < step.below) {
            base = step.base;
            break;
        }
    }
    return base + roundHalfToEven(randomFraction() * 20);
}

ServerRecord buildServerRecord()
{
    ServerRecord record;
    record.address = generateAddress();
    record.hostName = generateHostName();
    record.balance = generateBalance();
    record.password = generatePassword();
    const int m = roundHalfToEven(randomFraction() * 3);
    if (m == 1) {
        record.fileCount = 1;
        record.firstFile = StealableFiles::randomFileName();
    } else if (m == 2) {
        record.fileCount = 2;
        record.firstFile = StealableFiles::randomFileName();
        record.secondFile = StealableFiles::randomFileName();
    }
    record.traceSeconds = generateTraceTime();
    return record;
}

QString generateServer()
{
    const QString ip = generateAddress();
    ServerRecord record = buildServerRecord();
    record.address = ip;
    storeServer(record);
    return ip;
}

int findFreeServerSlot()
{
    auto& table = gameState().serverTable;
    for (int slot = 1; slot <= ServerTableSize; ++slot) {
        // A view trims without making a copy.
        if (QStringView(table[slot].address).trimmed().isEmpty())
            return slot;
    }
    // A full table: every server moves one slot down (moved, not copied) and the last one is lost.
    std::move_backward(table.begin() + 1, table.begin() + ServerTableSize, table.begin() + ServerTableSize + 1);
    table[1] = emptyServerRecord();
    return 1;
}

void storeServer(const ServerRecord& record)
{
    const int slot = findFreeServerSlot();
    gameState().serverTable[slot] = record;
}

void clearServerTable()
{
    auto& table = gameState().serverTable;
    for (int slot = 1; slot <= ServerTableSize; ++slot)
        table[slot].address.clear();
}

namespace {

// The stealable file of that name in the data folder's "files"; empty for a name that would reach
// elsewhere (held names come back from saved games, which anyone can edit).
QString stealableFilePath(const QString& name)
{
    if (!Folders::isPlainFileName(name))
        return {};
    return ProgramFolder::programPath(QStringLiteral("\\id\\files\\") + name);
}

} // namespace

QString stealableFileText(const QString& name)
{
    const QString path = stealableFilePath(name);
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    TextFile::LineReader reader(&file);
    if (!reader.atEnd())
        reader.readLine();
    QString text;
    while (!reader.atEnd())
        text += reader.readItem() + QStringLiteral("\r\n");
    return text;
}

qint16 stealableFileValue(const QString& name)
{
    const QString path = stealableFilePath(name);
    if (path.isEmpty())
        return 0;
    const QString first = TextFile::readFirstLine(path);
    const double value = std::nearbyint(LeadingNumber::valueOf(first));
    if (value < -32768 || value > 32767)
        return 0;
    return static_cast<qint16>(value);
}

ServerRecord emptyServerRecord()
{
    return ServerRecord{};
}

ServerRecord copyServerRecord(const ServerRecord& record)
{
    return record;
}

} // namespace TargetGeneration
