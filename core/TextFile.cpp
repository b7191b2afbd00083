/*
 * Converts between QString and one byte per character, and reads lines and comma items from a
 * device through LineReader. fill() loads one block at a time into m_block, and nextLineEnd finds
 * line ends inside it with cached memchr searches. Only a line that crosses a block boundary is
 * copied into m_spill. Every writer ends its lines with CR LF.
 */
#include "core/TextFile.h"

#include <QFile>
#include <cstring>

namespace TextFile {

namespace {
// Largest block a reader takes from its device at once.
constexpr qint64 BlockBytes = qint64(1) << 20;
} // namespace

void appendBytes(QByteArray& out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char* to = out.data() + start;
    // Characters up to 0xFF keep their code, so U+00E9 stays byte 0xE9; anything above, such as
    // U+20AC, becomes '?'.
    for (const QChar c : text)
        *to++ = c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?';
}

QByteArray toBytes(const QString& text)
{
    QByteArray bytes;
    appendBytes(bytes, text);
    return bytes;
}

QString fromBytes(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes);
}

bool LineReader::fill() const
{
    // fill is const so that atEnd and peek can call it; it changes only mutable members.
    if (m_pos < m_end)
        return true;
    if (m_done || !m_device)
        return false;
    // A file is taken whole when it fits in one block; a device of unknown size in smaller steps.
    qint64 want = 64 * 1024;
    // A random-access device with 300 KiB left is read in one 300 KiB step; a sequential device,
    // or one with nothing left by size, is read 64 KiB at a time.
    if (!m_device->isSequential()) {
        const qint64 left = m_device->size() - m_device->pos();
        if (left > 0)
            want = qMin(left, BlockBytes);
    }
    // The block only grows, so later reads reuse its memory.
    if (m_block.size() < want)
        m_block.resize(want);
    const qint64 got = m_device->read(m_block.data(), want);
    // A read of zero bytes or an error ends reading for good: m_done stops every later fill from
    // touching the device.
    if (got <= 0) {
        m_done = true;
        m_pos = m_end = 0;
        return false;
    }
    m_pos = 0;
    m_end = got;
    // The cached line-end positions belonged to the old block.
    m_nextCr = m_nextLf = -1;
    return true;
}

qsizetype LineReader::nextLineEnd(qsizetype from) const
{
    const char* block = m_block.constData();
    auto next = [&](qsizetype& cached, char c) {
        // A cached position at or after from is reused; a new search runs only once from has
        // passed it. In "ab\ncd" the LF found at 2 is searched again from 3 and gives m_end, 5.
        if (cached < from) {
            const void* at = std::memchr(block + from, c, m_end - from);
            cached = at ? static_cast<const char*>(at) - block : m_end;
        }
        return cached;
    };
    // The line ends at whichever of CR and LF comes first.
    return qMin(next(m_nextCr, '\r'), next(m_nextLf, '\n'));
}

void LineReader::skipLineEnd()
{
    const int c = get();
    // peek may refill the block, so a CR at the very end of one block still pairs with an LF at
    // the start of the next.
    if (c == '\r' && peek() == '\n')
        get();
}

QByteArrayView LineReader::readLineView()
{
    // Clearing m_spill here is what ends the life of the view that the previous call returned.
    m_spill.clear();
    bool spilled = false;
    while (fill()) {
        const char* begin = m_block.constData() + m_pos;
        const qsizetype available = m_end - m_pos;
        const qsizetype n = nextLineEnd(m_pos) - m_pos;
        const bool ended = n < available;
        // The usual case: the whole line and its ending lie in the block, which stays as it is.
        if (ended && !spilled && (begin[n] == '\n' || n + 1 < available)) {
            // A CR is taken as CR LF only when the next byte is in the block; a CR at the block's
            // end is left to the slower path that follows.
            m_pos += n + (begin[n] == '\r' && begin[n + 1] == '\n' ? 2 : 1);
            return QByteArrayView(begin, qMin(n, MaxLineBytes));
        }
        // At most MaxLineBytes are kept; the rest of a longer line is still consumed.
        const qsizetype room = MaxLineBytes - m_spill.size();
        if (room > 0)
            m_spill.append(begin, qMin(n, room));
        spilled = true;
        m_pos += n;
        // Without a line end in this block, the loop refills and keeps collecting the same line.
        if (ended) {
            skipLineEnd();
            break;
        }
    }
    // Holds the line gathered across blocks, or is empty when the device has ended.
    return m_spill;
}

QString LineReader::readLine()
{
    return QString::fromLatin1(readLineView());
}

QString LineReader::readItem()
{
    while (peek() == ' ' || peek() == '\t')
        get();
    QByteArray bytes;
    if (peek() == '"') {
        get();
        // A quoted item keeps commas and line ends. Only the first quote after the opening one
        // ends it.
        for (int c = peek(); c >= 0 && c != '"'; c = peek())
            bytes.append(static_cast<char>(get()));
        if (peek() == '"')
            get();
        // Whatever follows the closing quote up to the separator is not part of the item.
        for (int c = peek(); c >= 0 && c != ',' && c != '\r' && c != '\n'; c = peek())
            get();
    } else {
        for (int c = peek(); c >= 0 && c != ',' && c != '\r' && c != '\n'; c = peek())
            bytes.append(static_cast<char>(get()));
        while (bytes.endsWith(' ') || bytes.endsWith('\t'))
            bytes.chop(1);
    }
    // The comma or line ending is consumed, so `1, 2 \r\n3` gives "1", "2" and "3" over three
    // calls.
    if (peek() == ',')
        get();
    else if (peek() >= 0)
        skipLineEnd();
    return fromBytes(bytes);
}

void writeLine(QIODevice& device, const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size() + 2);
    appendBytes(bytes, text);
    bytes.append("\r\n", 2);
    device.write(bytes);
}

bool readLines(const QString& path, QStringList& lines)
{
    // Clearing the list first means a failed open leaves it empty.
    lines.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    LineReader reader(&file);
    // "a\r\nb\r\n" gives two lines; a final line end adds no empty line.
    while (!reader.atEnd())
        lines.append(reader.readLine());
    return true;
}

QString readFirstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    LineReader reader(&file);
    return reader.atEnd() ? QString() : reader.readLine();
}

QByteArray linesBytes(const QStringList& lines)
{
    // Each character takes one byte, plus two for CR LF, so one reserve covers all the output.
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    QByteArray bytes;
    bytes.reserve(size);
    for (const QString& line : lines) {
        appendBytes(bytes, line);
        bytes.append("\r\n", 2);
    }
    return bytes;
}

} // namespace TextFile
