#include "core/Bas_File_Access.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace Bas_File_Access {

namespace {
QString& overriddenFolder()
{
    static QString folder;
    return folder;
}

// Largest block a reader takes from its device at once.
constexpr qint64 BlockBytes = qint64(1) << 20;

qint64 diskRoom = -1;

// One write through the device, cut short where a full disk would stop it.
qint64 writeSome(QFileDevice& file, const char* data, qint64 size)
{
    if (diskRoom >= 0) {
        if (diskRoom == 0)
            return -1;
        size = qMin(size, diskRoom);
    }
    const qint64 n = file.write(data, size);
    if (diskRoom >= 0 && n > 0)
        diskRoom -= n;
    return n;
}

// Writes all of the bytes, then flushes; false on a short write or any device error. A full disk
// gives these without failing the commit that would follow, which then would put a cut file in
// place of a good one.
bool writeAll(QFileDevice& file, const QByteArray& bytes)
{
    const qint64 before = file.size();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 n = writeSome(file, bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return false;
    // Nothing is left in the device's buffer: the file must have grown by every byte handed to it.
    return file.size() == before + bytes.size();
}
} // namespace

QString dataFolderFor(const QString& programDir)
{
    const auto holdsData = [](const QString& folder) { return QFileInfo(folder + QStringLiteral("/id")).isDir(); };
    if (holdsData(programDir))
        return programDir;
#ifdef ZL_INSTALLED_DATA
    // The install places the data at a fixed path from the program: bin/ beside share/zerolith/.
    const QString installed = QDir::cleanPath(programDir + QLatin1Char('/') + QStringLiteral(ZL_INSTALLED_DATA));
    if (holdsData(installed))
        return installed;
#endif
    const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("zerolith/id"),
                                                 QStandardPaths::LocateDirectory);
    if (!found.isEmpty())
        return QFileInfo(found).path();
    return programDir;
}

QString programFolder()
{
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
    // Looked up once: the program does not move while it runs.
    static const QString folder = dataFolderFor(QCoreApplication::applicationDirPath());
    return folder;
}

bool dataBesideProgram()
{
    return !overriddenFolder().isEmpty() || programFolder() == QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder)
{
    overriddenFolder() = folder;
}

QString programPath(const QString& relative)
{
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    return programFolder() + QLatin1Char('/') + rel;
}

void appendBytes(QByteArray& out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char* to = out.data() + start;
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
    if (m_pos < m_end)
        return true;
    if (m_done || !m_device)
        return false;
    // A file is taken whole when it fits in one block; a device of unknown size in smaller steps.
    qint64 want = 64 * 1024;
    if (!m_device->isSequential()) {
        const qint64 left = m_device->size() - m_device->pos();
        if (left > 0)
            want = qMin(left, BlockBytes);
    }
    if (m_block.size() < want)
        m_block.resize(want);
    const qint64 got = m_device->read(m_block.data(), want);
    if (got <= 0) {
        m_done = true;
        m_pos = m_end = 0;
        return false;
    }
    m_pos = 0;
    m_end = got;
    m_nextCr = m_nextLf = -1;
    return true;
}

qsizetype LineReader::nextLineEnd(qsizetype from) const
{
    const char* block = m_block.constData();
    auto next = [&](qsizetype& cached, char c) {
        if (cached < from) {
            const void* at = std::memchr(block + from, c, m_end - from);
            cached = at ? static_cast<const char*>(at) - block : m_end;
        }
        return cached;
    };
    return qMin(next(m_nextCr, '\r'), next(m_nextLf, '\n'));
}

void LineReader::skipLineEnd()
{
    const int c = get();
    if (c == '\r' && peek() == '\n')
        get();
}

QByteArrayView LineReader::readLineView()
{
    m_spill.clear();
    bool spilled = false;
    while (fill()) {
        const char* begin = m_block.constData() + m_pos;
        const qsizetype available = m_end - m_pos;
        const qsizetype n = nextLineEnd(m_pos) - m_pos;
        const bool ended = n < available;
        // The usual case: the whole line and its ending lie in the block, which stays as it is.
        if (ended && !spilled && (begin[n] == '\n' || n + 1 < available)) {
            m_pos += n + (begin[n] == '\r' && begin[n + 1] == '\n' ? 2 : 1);
            return QByteArrayView(begin, qMin(n, MaxLineBytes));
        }
        const qsizetype room = MaxLineBytes - m_spill.size();
        if (room > 0)
            m_spill.append(begin, qMin(n, room));
        spilled = true;
        m_pos += n;
        if (ended) {
            skipLineEnd();
            break;
        }
    }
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

namespace {
QByteArray linesBytes(const QStringList& lines)
{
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
} // namespace

bool appendLines(const QString& path, const QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    return writeAll(file, linesBytes(lines));
}

void setDiskRoom(qint64 bytes)
{
    diskRoom = bytes < 0 ? -1 : bytes;
}

bool writeWholeFile(const QString& path, const QByteArray& bytes)
{
    return writeWholeFiles({WholeFile{path, bytes}});
}

namespace {
// A file beside `path` named "<name>.XXXXXX" (six letters or digits) that did not exist, opened
// for writing; false when none can be made.
bool openTemporaryBeside(const QString& path, QFile& file)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = path + QLatin1Char('.');
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
        file.setFileName(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        if (QFileInfo::exists(name) == false)
            return false;   // not a clash of names: the folder cannot take the file
    }
    return false;
}

// What the whole-file writer last wrote and synced under a few paths (the bytes are shared, not
// copied), so that the same bytes are not written and synced again while the file still holds
// them.
struct WrittenFile {
    QString path;
    QByteArray bytes;
};
std::vector<WrittenFile>& writtenFiles()
{
    static std::vector<WrittenFile> files;
    return files;
}

// True when this writer put these very bytes on the disk under that path and the file holds
// them still. The file is read back to be sure: far cheaper than writing and syncing it, and
// no change by anyone else goes unseen, however quick.
bool alreadyOnDisk(const WholeFile& whole)
{
    for (const WrittenFile& written : writtenFiles()) {
        if (written.path != whole.path)
            continue;
        if (written.bytes != whole.bytes)
            return false;
        QFile file(whole.path);
        if (!file.open(QIODevice::ReadOnly) || file.size() != whole.bytes.size())
            return false;
        return file.read(whole.bytes.size() + 1) == whole.bytes;
    }
    return false;
}

void forgetWritten(const QString& path)
{
    std::erase_if(writtenFiles(), [&](const WrittenFile& written) { return written.path == path; });
}

void rememberWritten(const WholeFile& whole)
{
    forgetWritten(whole.path);
    std::vector<WrittenFile>& files = writtenFiles();
    // A handful of paths is all a career writes over and over (its saved game and mask file).
    if (files.size() >= 8)
        files.erase(files.begin());
    files.push_back({whole.path, whole.bytes});
}

// Temporary files not (yet) put in place, removed when the write is over.
struct Temporaries {
    std::vector<std::unique_ptr<QFile>> files;
    std::vector<bool> placed;
    ~Temporaries()
    {
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (!placed[i])
                files[i]->remove();
        }
    }
};
} // namespace

bool writeWholeFiles(const QList<WholeFile>& files)
{
    // Each file whose bytes are not on the disk already is written to a temporary file beside it,
    // which replaces the file only once every temporary file is complete and on the disk.
    QList<WholeFile> changed;
    for (const WholeFile& whole : files) {
        if (whole.path.isEmpty())
            return false;
        if (!alreadyOnDisk(whole))
            changed.append(whole);
    }
    Temporaries temporaries;
    for (const WholeFile& whole : changed) {
        forgetWritten(whole.path);
        temporaries.files.push_back(std::make_unique<QFile>());
        temporaries.placed.push_back(false);
        QFile& file = *temporaries.files.back();
        if (!openTemporaryBeside(whole.path, file) || !writeAll(file, whole.bytes))
            return false;
        const QFileInfo old(whole.path);
        file.setPermissions(old.exists() ? old.permissions()
                                         : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                               | QFileDevice::ReadOther);
#ifdef __linux__
        // Starts this file on its way to the disk now, so the files travel together and the
        // syncs below mostly wait for writes already under way.
        ::sync_file_range(file.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    }
    for (const std::unique_ptr<QFile>& file : temporaries.files) {
        const bool synced = ::fdatasync(file->handle()) == 0;
        file->close();
        if (!synced || file->error() != QFileDevice::NoError)
            return false;
    }
    // The replacements follow one another at once. Once one fails, the files after it keep their
    // old content too.
    for (qsizetype i = 0; i < changed.size(); ++i) {
        const QByteArray from = QFile::encodeName(temporaries.files[i]->fileName());
        const QByteArray to = QFile::encodeName(changed[i].path);
        if (::rename(from.constData(), to.constData()) != 0)
            return false;
        temporaries.placed[i] = true;
        rememberWritten(changed[i]);
    }
    return true;
}

bool usableFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return false;
    // The whole-file writer's temporary name adds seven characters.
    return QFile::encodeName(name).size() + 7 <= MaxFileNameBytes;
}

QStringList removeLeftoverTemporaryFiles(const QString& folder, const QStringList& extensions)
{
    // The writer's temporary files take the target's name and six letters or digits.
    static const QRegularExpression leftover(QStringLiteral("^.+\\.([^.]+)\\.[A-Za-z0-9]{6}$"));
    QStringList removed;
    QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = leftover.match(name);
        if (!match.hasMatch() || !extensions.contains(match.captured(1), Qt::CaseInsensitive))
            continue;
        if (QFileInfo(dir.filePath(name)).isFile() && dir.remove(name))
            removed << name;
    }
    return removed;
}

bool writeWholeFile(const QString& path, const QStringList& lines)
{
    return writeWholeFile(path, linesBytes(lines));
}

bool writeWholeFile(const QString& path, const std::function<void(QIODevice&)>& writer)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writer(buffer);
    return writeWholeFile(path, bytes);
}

bool makeFolder(const QString& path)
{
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
