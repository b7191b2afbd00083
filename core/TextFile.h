#pragma once
// Text files as the game reads and writes them: one byte per character (Latin-1; a character
// without a Latin-1 code becomes "?"), lines ended by CR LF on writing, and CR, LF or CR LF accepted
// on reading, a last line without its ending included.

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace TextFile {

QByteArray toBytes(const QString& text);
QString fromBytes(const QByteArray& bytes);
// Appends the text's bytes (as toBytes) to a buffer.
void appendBytes(QByteArray& out, QStringView text);

// Longest line a reader keeps, in bytes; the rest of a longer line is skipped. No line the game
// writes comes near it, and a damaged file cannot make a reader hold more than this at once.
constexpr qsizetype MaxLineBytes = qsizetype(1) << 20;

// Sequential reader over an open device. It takes the device's bytes in large blocks (a career
// file in one) and splits them in memory; it holds at most one block and one line at a time.
class LineReader {
public:
    explicit LineReader(QIODevice* device)
        : m_device(device)
    { }
    // True when no character is left to read.
    bool atEnd() const { return !fill(); }
    // The characters up to the next CR or LF (at most MaxLineBytes of them); CR LF counts as one
    // line end.
    QString readLine();
    // The same line as its bytes, valid until the next read.
    QByteArrayView readLineView();
    // One comma-separated item: leading spaces skipped, a quoted item runs to its closing quote,
    // an unquoted one to the next comma or line end (trailing spaces dropped).
    QString readItem();

private:
    bool fill() const;
    int peek() const { return fill() ? static_cast<unsigned char>(m_block[m_pos]) : -1; }
    int get() { return fill() ? static_cast<unsigned char>(m_block[m_pos++]) : -1; }
    void skipLineEnd();

    QIODevice* m_device;
    mutable QByteArray m_block;
    mutable qsizetype m_pos = 0;
    mutable qsizetype m_end = 0;
    mutable bool m_done = false;
    // Where the next CR and the next LF at or after some earlier position of this block lie
    // (m_end when there is none); -1 until looked for. Each byte is searched once per block.
    mutable qsizetype m_nextCr = -1;
    mutable qsizetype m_nextLf = -1;
    qsizetype nextLineEnd(qsizetype from) const;
    QByteArray m_spill; // a line that runs across two blocks
};

// Writes one line followed by CR LF.
void writeLine(QIODevice& device, const QString& text);

// Every line of a file; false (and no lines) when it cannot be opened.
bool readLines(const QString& path, QStringList& lines);
// The first line of a file; empty when it is missing or empty.
QString readFirstLine(const QString& path);
// The bytes of these lines, each written as writeLine writes it.
QByteArray linesBytes(const QStringList& lines);

} // namespace TextFile
