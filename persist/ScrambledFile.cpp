#include "persist/ScrambledFile.h"

#include "core/LeadingNumber.h"
#include "core/Random.h"
#include "persist/Scrambling.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace ScrambledFile {

namespace {
using Scrambling::ScrambleOffset;

// One scrambled character: the code moved up, nothing when it leaves the byte range or would end
// the line.
inline void appendScrambled(char*& to, unsigned code)
{
    const unsigned n = code + ScrambleOffset;
    if (n <= 255 && n != '\r' && n != '\n')
        *to++ = static_cast<char>(n);
}

// A plain decimal integer that fits 32 bits with room to spare ("-" and up to nine digits): the
// form every writer uses, converted without the general rules that give it the same value.
bool plainInteger(QByteArrayView text, qint32& value)
{
    qsizetype i = text.startsWith('-') ? 1 : 0;
    const qsizetype digits = text.size() - i;
    if (digits < 1 || digits > 9)
        return false;
    qint32 n = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + (c - '0');
    }
    value = text.startsWith('-') ? -n : n;
    return true;
}

// The fields of a ServerRecord in the order both files write them; each key is the block's prefix
// followed by the field's name.
struct ServerField {
    QLatin1StringView name;
    QString ServerRecord::*text;
    qint32 ServerRecord::*number;
};
const ServerField ServerFields[] = {
    {QLatin1StringView("ip:"), &ServerRecord::address, nullptr},
    {QLatin1StringView("hostname:"), &ServerRecord::hostName, nullptr},
    {QLatin1StringView("password:"), &ServerRecord::password, nullptr},
    {QLatin1StringView("money:"), nullptr, &ServerRecord::balance},
    {QLatin1StringView("file1:"), &ServerRecord::firstFile, nullptr},
    {QLatin1StringView("file2:"), &ServerRecord::secondFile, nullptr},
    {QLatin1StringView("filecount:"), nullptr, &ServerRecord::fileCount},
    {QLatin1StringView("tracetime:"), nullptr, &ServerRecord::traceSeconds},
};
} // namespace

QString encodedLine(const QString& key, const QString& value)
{
    ScrambledText text(key.size() + value.size());
    text.append(QStringView(key));
    text.append(QStringView(value));
    return QString::fromLatin1(text.bytes());
}

void writeLine(QIODevice& device, const QString& key, const QString& value)
{
    ScrambledText text(key.size() + value.size() + 2);
    text.append(QStringView(key));
    text.append(QStringView(value));
    text.lineEnd();
    device.write(text.bytes());
}

namespace {
// Scrambles size characters into to, code(c) giving each one's character code; the number of
// bytes written. The usual text, with nothing to drop, goes in one pass without a branch; a text
// with a character to drop is done again character by character.
template <class Char, class Code> qsizetype scrambleInto(char* to, const Char* from, qsizetype size, Code code)
{
    unsigned kept = 1;
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned n = code(from[i]) + unsigned(ScrambleOffset);
        to[i] = static_cast<char>(n);
        kept &= unsigned(n <= 255) & unsigned(n != '\r') & unsigned(n != '\n');
    }
    if (kept)
        return size;
    char* at = to;
    for (qsizetype i = 0; i < size; ++i)
        appendScrambled(at, code(from[i]));
    return at - to;
}
} // namespace

void ScrambledText::append(QLatin1StringView text)
{
    m_used += scrambleInto(room(text.size()), text.data(), text.size(),
                           [](char c) { return unsigned(static_cast<unsigned char>(c)); });
}

void ScrambledText::append(QStringView text)
{
    // A character beyond Latin-1 is written as "?".
    m_used += scrambleInto(room(text.size()), text.utf16(), text.size(),
                           [](char16_t c) { return c <= 0xFF ? unsigned(c) : unsigned('?'); });
}

void ScrambledText::append(qint32 value)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    append(QLatin1StringView(digits, end - digits));
}

void decodeInto(QByteArrayView scrambled, QByteArray& plain)
{
    plain.resize(scrambled.size());
    char* to = plain.data();
    // The usual line moves down whole, without a branch; one with dropped codes is done again.
    {
        const unsigned char* __restrict from = reinterpret_cast<const unsigned char*>(scrambled.data());
        unsigned char* __restrict out = reinterpret_cast<unsigned char*>(to);
        unsigned char lowest = 255;
        for (qsizetype i = 0; i < scrambled.size(); ++i) {
            out[i] = static_cast<unsigned char>(from[i] - ScrambleOffset);
            lowest = std::min(lowest, from[i]);
        }
        if (lowest >= ScrambleOffset)
            return;
    }
    for (const char c : scrambled) {
        const int n = static_cast<unsigned char>(c) - ScrambleOffset;
        if (n >= 0)
            *to++ = static_cast<char>(n);
    }
    plain.resize(to - plain.constData());
}

bool openForReading(QFile& file)
{
    // A folder or a pipe under a file's name must not block or fail oddly: only plain files open.
    const QFileInfo info(file.fileName());
    if (!info.isFile() || info.size() > MaxFileBytes)
        return false;
    return file.open(QIODevice::ReadOnly);
}

QString trimSpaces(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

QByteArrayView trimSpaces(QByteArrayView bytes)
{
    while (bytes.startsWith(' '))
        bytes = bytes.sliced(1);
    while (bytes.endsWith(' '))
        bytes.chop(1);
    return bytes;
}

qint32 leadingInteger(const QString& value)
{
    return roundHalfToEven(LeadingNumber::valueOf(value));
}

qint32 leadingInteger(QByteArrayView value)
{
    qint32 n = 0;
    return plainInteger(value, n) ? n : leadingInteger(QString::fromLatin1(value));
}

bool parseInteger(const QString& value, qint32& field)
{
    bool ok = false;
    const double number = trimSpaces(value).toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    const double rounded = std::nearbyint(number);
    if (rounded < static_cast<double>(std::numeric_limits<qint32>::min())
        || rounded > static_cast<double>(std::numeric_limits<qint32>::max()))
        return false;
    field = static_cast<qint32>(rounded);
    return true;
}

bool parseInteger(QByteArrayView value, qint32& field)
{
    return plainInteger(value, field) || parseInteger(QString::fromLatin1(value), field);
}

namespace {
// A block's constant pieces already scrambled: its opening line, each field's key, its closing line.
struct ScrambledBlockKeys {
    QByteArray open;
    std::array<QByteArray, std::size(ServerFields)> fields;
    QByteArray close;
};

ScrambledBlockKeys scrambleKeys(const ServerBlock& block)
{
    auto scrambled = [](QLatin1StringView first, QLatin1StringView second = {}, bool ended = false) {
        ScrambledText text(first.size() + second.size() + 2);
        text.append(first);
        text.append(second);
        if (ended)
            text.lineEnd();
        return text.bytes();
    };
    ScrambledBlockKeys keys;
    keys.open = scrambled(block.open, {}, true);
    for (std::size_t i = 0; i < std::size(ServerFields); ++i)
        keys.fields[i] = scrambled(block.prefix, ServerFields[i].name);
    keys.close = scrambled(block.close, {}, true);
    return keys;
}

// The keys of the two blocks the files hold are scrambled once; any other block each time.
const ScrambledBlockKeys& blockKeys(const ServerBlock& block)
{
    static const ScrambledBlockKeys saved = scrambleKeys(SavedServerBlock);
    static const ScrambledBlockKeys cracked = scrambleKeys(CrackedServerBlock);
    auto same = [&](const ServerBlock& known) {
        return block.open == known.open && block.prefix == known.prefix && block.close == known.close;
    };
    if (same(SavedServerBlock))
        return saved;
    if (same(CrackedServerBlock))
        return cracked;
    static ScrambledBlockKeys other;
    other = scrambleKeys(block);
    return other;
}
} // namespace

void appendServerBlock(ScrambledText& text, const ServerBlock& block, const ServerRecord& record)
{
    const ScrambledBlockKeys& keys = blockKeys(block);
    text.appendRaw(keys.open);
    for (std::size_t i = 0; i < std::size(ServerFields); ++i) {
        const ServerField& field = ServerFields[i];
        text.appendRaw(keys.fields[i]);
        if (field.text)
            text.append(QStringView(record.*field.text));
        else
            text.append(record.*field.number);
        text.lineEnd();
    }
    text.appendRaw(keys.close);
}

bool readServerField(QByteArrayView line, const ServerBlock& block, ServerRecord& record, NumberForm traceTime)
{
    QByteArrayView rest;
    if (!take(line, block.prefix, rest))
        return false;
    QByteArrayView value;
    for (const ServerField& field : ServerFields) {
        if (!take(rest, field.name, value))
            continue;
        if (field.text)
            record.*field.text = QString::fromLatin1(value);
        else if (field.number == &ServerRecord::traceSeconds && traceTime == NumberForm::Leading)
            record.traceSeconds = leadingInteger(value);
        else
            parseInteger(value, record.*field.number);
        return true;
    }
    return false;
}

} // namespace ScrambledFile
