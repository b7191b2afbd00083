/*
 * Reads and writes the program's text files one byte per character, with each line ended by CR LF.
 * Paths resolve against the program folder, which setProgramFolder can override. LineReader pulls
 * lines or comma-separated items from an open device a byte at a time through peek and get, and
 * readLines and readFirstLine drive it over a file. Writes go through writeLine, either appended
 * to a file or gathered by writeWholeFile into a QSaveFile that replaces the target only on
 * commit.
 */
#include "shell/Bas_File_Access.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Bas_File_Access {

namespace {
QString& overriddenFolder()
{
    static QString folder;
    return folder;
}
} // namespace

// An empty override counts as none, so setProgramFolder with an empty string brings back the
// application's folder.
QString programFolder()
{
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder)
{
    overriddenFolder() = folder;
}

QString programPath(const QString& relative)
{
    // Backslashes become slashes and leading slashes are dropped, so \data\a.txt yields the
    // program folder followed by /data/a.txt.
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    return programFolder() + QLatin1Char('/') + rel;
}

QByteArray toBytes(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text)
        bytes.append(c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?');
    return bytes;
}

QString fromBytes(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes);
}

bool LineReader::atEnd() const
{
    return !m_device || peek() < 0;
}

int LineReader::peek() const
{
    char c;
    if (!m_device || m_device->peek(&c, 1) != 1)
        return -1;
    // The cast through unsigned char returns byte 0xFF as 255, so -1 comes only from a failed peek
    // or a missing device.
    return static_cast<unsigned char>(c);
}

int LineReader::get()
{
    char c;
    if (!m_device || !m_device->getChar(&c))
        return -1;
    return static_cast<unsigned char>(c);
}

void LineReader::skipLineEnd()
{
    const int c = get();
    // CR, LF and CR LF each end one line. A CR followed by anything else is taken alone.
    if (c == '\r' && peek() == '\n')
        get();
}

QString LineReader::readLine()
{
    QByteArray bytes;
    for (int c = peek(); c >= 0 && c != '\r' && c != '\n'; c = peek()) {
        get();
        // Bytes past MaxLineBytes are still read but not kept, so an overlong line is cut short
        // and the next read starts on the following line.
        if (bytes.size() < MaxLineBytes)
            bytes.append(static_cast<char>(c));
    }
    if (peek() >= 0)
        skipLineEnd();
    return fromBytes(bytes);
}

QString LineReader::readItem()
{
    while (peek() == ' ' || peek() == '\t')
        get();
    QByteArray bytes;
    // A quoted item keeps the commas and spaces inside its quotes. For the input "a, b" x,7 the
    // two reads give a, b and then 7.
    if (peek() == '"') {
        get();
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
    // Exactly one separator is consumed: a comma, or a line end so that the next item starts on
    // the next line.
    if (peek() == ',')
        get();
    else if (peek() >= 0)
        skipLineEnd();
    return fromBytes(bytes);
}

void writeLine(QIODevice& device, const QString& text)
{
    device.write(toBytes(text));
    device.write("\r\n", 2);
}

bool readLines(const QString& path, QStringList& lines)
{
    // The list is cleared first, so a file that cannot be opened leaves it empty and returns
    // false.
    lines.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    LineReader reader(&file);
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

bool appendLines(const QString& path, const QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    for (const QString& line : lines)
        writeLine(file, line);
    return file.flush();
}

bool writeWholeFile(const QString& path, const QStringList& lines)
{
    return writeWholeFile(path, [&lines](QIODevice& device) {
        for (const QString& line : lines)
            writeLine(device, line);
    });
}

bool writeWholeFile(const QString& path, const std::function<void(QIODevice&)>& writer)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    writer(file);
    // The target is replaced only when commit succeeds. A failed open or commit leaves the old
    // file unchanged.
    return file.commit();
}

bool makeFolder(const QString& path)
{
    // Any existing path gives false, whether it is a folder or a file.
    if (QFileInfo::exists(path))
        return false;
    return QDir().mkpath(path);
}

void deleteFile(const QString& path)
{
    QFile::remove(path);
}

QStringList listFolder(const QString& folder, const QString& pattern)
{
    QDir dir(folder);
    return dir.entryList(QStringList{pattern}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
}

double Val(const QString& text)
{
    // Reads the longest number at the start after any blanks, counting only ASCII digits. "
    // -12.5e3kg" gives -12500, and "1e" gives 1 because an exponent with no digits is left out.
    // "abc", "+" and "." all give 0.
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const int start = i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    int digits = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) { ++i; ++digits; }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) { ++i; ++digits; }
    }
    if (digits == 0)
        return 0;
    int end = i;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        int j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        const int expStart = j;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128)
            ++j;
        if (j > expStart)
            end = j;
    }
    bool ok = false;
    const double value = text.mid(start, end - start).toDouble(&ok);
    return ok ? value : 0;
}

} // namespace Bas_File_Access
