#include "persist/FileCommit.h"

#include "core/TextFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace FileCommit {

namespace {
// Room left on a simulated full disk; negative: no limit.
qint64 diskRoom = -1;
// The calls the whole-file writer changes the disk with; null: the real ones.
DiskCalls* diskCalls = nullptr;

} // namespace

void setDiskRoom(qint64 bytes)
{
    diskRoom = bytes < 0 ? -1 : bytes;
}

int DiskCalls::createNew(const QByteArray& path)
{
    return ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
}

qint64 DiskCalls::write(int fd, const char* data, qint64 size)
{
    return ::write(fd, data, static_cast<size_t>(size));
}

int DiskCalls::setMode(int fd, unsigned mode)
{
    return ::fchmod(fd, static_cast<mode_t>(mode));
}

int DiskCalls::syncFile(int fd)
{
    return ::fsync(fd);
}

int DiskCalls::rename(const QByteArray& from, const QByteArray& to)
{
    return ::rename(from.constData(), to.constData());
}

int DiskCalls::unlink(const QByteArray& path)
{
    return ::unlink(path.constData());
}

int DiskCalls::syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    errno = error;
    return result;
}

namespace {

DiskCalls& disk()
{
    static DiskCalls real;
    return diskCalls ? *diskCalls : real;
}

// Writes all of the bytes; false on any failed write, or where a full disk stops it.
bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        qint64 size = bytes.size() - done;
        if (diskRoom >= 0) {
            if (diskRoom == 0) {
                errno = ENOSPC;
                return false;
            }
            size = qMin(size, diskRoom);
        }
        const qint64 n = disk().write(fd, bytes.constData() + done, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        if (diskRoom >= 0)
            diskRoom -= n;
        done += n;
    }
    return true;
}

QByteArray nameOf(const QString& path)
{
    return QFile::encodeName(path);
}

// A 64-bit fingerprint of a file's bytes, taken eight bytes at a time. The journal keeps one for
// each file it names, so that recovery knows a file holds the very bytes the commit wrote.
quint64 fingerprint(QByteArrayView bytes)
{
    constexpr quint64 Mix = 0x9E3779B97F4A7C15ULL;
    quint64 h = Mix ^ quint64(bytes.size());
    const char* at = bytes.data();
    qsizetype left = bytes.size();
    const auto step = [&h](quint64 word) {
        h = (h ^ word) * Mix;
        h = (h << 31) | (h >> 33);
    };
    for (; left >= 8; left -= 8, at += 8) {
        quint64 word;
        std::memcpy(&word, at, 8);
        step(word);
    }
    quint64 tail = 0;
    std::memcpy(&tail, at, static_cast<size_t>(left));
    step(tail);
    h ^= h >> 29;
    return h * Mix;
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

// The folder and the base name ("<base>.<ext>") every file of a commit shares; false when they
// do not share them.
bool groupOf(const QList<WholeFile>& files, QString& folder, QString& base)
{
    for (const WholeFile& whole : files) {
        const QFileInfo info(whole.path);
        const QString name = info.fileName();
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        if (whole.path.isEmpty() || dot <= 0)
            return false;
        const QString fileFolder = info.path();
        const QString fileBase = name.left(dot);
        if (&whole == &files.first()) {
            folder = fileFolder;
            base = fileBase;
        } else if (fileFolder != folder || fileBase != base) {
            return false;
        }
    }
    return !files.isEmpty();
}

// --- The journal ---------------------------------------------------------------------------------
//
// A text file of LF-ended lines: a first line "zerolith commit", one line per file the commit puts
// in place ("<size> <fingerprint> <temporary file name>", the size in decimal, the fingerprint in
// 16 hex digits, the name as the file system spells it, without its folder), and a last line
// "end <fingerprint of every line before it>". A journal without that last line was cut short
// before the commit began.

const QByteArray JournalHead = QByteArrayLiteral("zerolith commit\n");
constexpr qint64 MaxJournalBytes = 64 * 1024;
// The letters or digits drawn for a temporary file's name.
constexpr qsizetype RandomSize = 6;
// What the earlier version added to a file's name for its temporary file: ".XXXXXX".
constexpr qsizetype EarlierSuffixSize = 1 + RandomSize;

QByteArray hex16(quint64 value)
{
    return QByteArray::number(value, 16).rightJustified(16, '0');
}

bool lettersOrDigits(QByteArrayView text)
{
    for (const char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

QByteArrayView bytesOf(QLatin1StringView text)
{
    return QByteArrayView(text.data(), text.size());
}

// The extension of the file a temporary file replaces: "tvr" for ".zerolith-tvr-XXXXXX"; empty
// when the name is not one of the writer's temporary files.
QByteArrayView markedExtension(QByteArrayView name)
{
    const qsizetype mark = TemporaryMark.size();
    if (name.size() <= mark + 1 + RandomSize || !name.startsWith(bytesOf(TemporaryMark))
        || name[name.size() - 1 - RandomSize] != '-' || !lettersOrDigits(name.last(RandomSize)))
        return {};
    const QByteArrayView extension = name.sliced(mark, name.size() - mark - 1 - RandomSize);
    if (extension.contains('.') || extension.contains('/') || extension.contains('\0'))
        return {};
    return extension;
}

// The file of the group `base` that a temporary file named in its journal replaces; empty when the
// name is not a temporary file of that group in the journal's style. The earlier version named
// them after their file ("<base>.<ext>.XXXXXX").
QByteArray targetOf(QByteArrayView temporary, const QByteArray& base, JournalStyle style)
{
    if (style == JournalStyle::Marked) {
        const QByteArrayView extension = markedExtension(temporary);
        return extension.isEmpty() ? QByteArray() : base + '.' + extension.toByteArray();
    }
    if (temporary.size() <= base.size() + 1 + EarlierSuffixSize || !temporary.startsWith(base + '.'))
        return {};
    const QByteArrayView extension
        = temporary.sliced(base.size() + 1, temporary.size() - base.size() - 1 - EarlierSuffixSize);
    if (extension.isEmpty() || extension.contains('.') || extension.contains('/') || extension.contains('\0')
        || temporary[temporary.size() - EarlierSuffixSize] != '.' || !lettersOrDigits(temporary.last(RandomSize)))
        return {};
    return temporary.first(temporary.size() - EarlierSuffixSize).toByteArray();
}

// A size as the writer writes it: decimal digits without a leading zero, at most MaxWholeFileBytes.
bool readSize(QByteArrayView text, qint64& size)
{
    if (text.isEmpty() || text.size() > 10
        || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })
        || (text.size() > 1 && text[0] == '0'))
        return false;
    size = text.toLongLong();
    return size <= MaxWholeFileBytes;
}

// A fingerprint as the writer writes it: 16 hex digits in lower case.
bool readPrint(QByteArrayView text, quint64& print)
{
    if (text.size() != 16 || !std::all_of(text.begin(), text.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        }))
        return false;
    print = text.toULongLong(nullptr, 16);
    return true;
}

} // namespace

bool isTemporaryName(QByteArrayView name)
{
    return !markedExtension(name).isEmpty();
}

QByteArray journalText(const QList<JournalEntry>& entries)
{
    QByteArray text = JournalHead;
    for (const JournalEntry& entry : entries)
        text += QByteArray::number(entry.size) + ' ' + hex16(entry.print) + ' ' + entry.temporary + '\n';
    text += "end " + hex16(fingerprint(text)) + '\n';
    return text;
}

bool readJournal(QByteArrayView text, const QByteArray& base, JournalStyle style, QList<JournalEntry>& entries)
{
    entries.clear();
    if (!text.startsWith(JournalHead) || text.size() > MaxJournalBytes)
        return false;
    qsizetype at = JournalHead.size();
    while (at < text.size()) {
        const qsizetype end = text.indexOf('\n', at);
        if (end < 0)
            return false;
        const QByteArrayView line = text.sliced(at, end - at);
        if (line.startsWith("end ")) {
            return end + 1 == text.size() && !entries.isEmpty() && line.sliced(4) == hex16(fingerprint(text.first(at)));
        }
        const qsizetype first = line.indexOf(' ');
        const qsizetype second = first < 0 ? -1 : line.indexOf(' ', first + 1);
        if (second < 0)
            return false;
        JournalEntry entry;
        entry.temporary = line.sliced(second + 1).toByteArray();
        entry.target = targetOf(entry.temporary, base, style);
        // A size above any file the writer writes is no entry of its own: no file is read for it.
        if (entry.target.isEmpty() || !readSize(line.first(first), entry.size)
            || !readPrint(line.sliced(first + 1, second - first - 1), entry.print))
            return false;
        for (const JournalEntry& earlier : std::as_const(entries)) {
            if (earlier.temporary == entry.temporary || earlier.target == entry.target)
                return false;
        }
        entries.append(entry);
        at = end + 1;
    }
    return false;
}

namespace {

QString journalPath(const QString& folder, const QString& base, JournalStyle style)
{
    if (style == JournalStyle::Marked)
        return folder + QStringLiteral("/.") + base + JournalMark;
    return folder + QLatin1Char('/') + base + EarlierJournalExtension;
}

enum class Holds { Yes, No, Unknown };

// Whether a file holds the bytes a journal entry describes: no when it is missing or other,
// unknown when it is there but cannot be read.
Holds holdsEntry(const QString& path, const JournalEntry& entry)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || info.size() != entry.size)
        return Holds::No;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Holds::Unknown;
    const QByteArray bytes = file.read(entry.size + 1);
    if (bytes.size() != entry.size && file.error() != QFileDevice::NoError)
        return Holds::Unknown;
    return bytes.size() == entry.size && fingerprint(bytes) == entry.print ? Holds::Yes : Holds::No;
}

// What became of a journal that recovery found.
struct Settled {
    Commit commit = Commit::NotWritten; // NotWritten: dropped, or no journal there; Placed: the
                                        // journal stays; Written: every file in place, on the disk
    QList<JournalEntry> kept;           // the files a journal that stays names,
    bool keptUnknown = false;           // or true when it cannot be read to say which
};

// Finishes the commit a journal names: puts each temporary file still waiting in place, syncs the
// folder, removes the journal. A journal that is not whole, or whose files are not all there
// (neither waiting nor in place), is dropped with its temporary files: its commit never began or
// cannot be finished. A journal stays, for a later recovery, while a file it names cannot be
// read, a rename fails or the folder does not sync: then every file it names stays with it. A
// file in the place of the earlier version's journal that does not start as a journal is not one.
Settled finishJournal(const QString& folder, const QString& base, JournalStyle style)
{
    const QString journal = journalPath(folder, base, style);
    const QFileInfo info(journal);
    Settled settled;
    if (!info.exists() && !info.isSymLink())
        return settled;
    if (style == JournalStyle::Earlier && (!info.isFile() || info.isSymLink()))
        return settled;
    QByteArray text;
    bool known = true; // every byte of the journal read
    if (info.isFile()) {
        QFile file(journal);
        known = file.open(QIODevice::ReadOnly);
        if (known) {
            text = file.read(MaxJournalBytes + 1);
            known = file.error() == QFileDevice::NoError;
        }
    }
    if (style == JournalStyle::Earlier && !text.startsWith(JournalHead))
        return settled;
    if (!known) {
        settled.commit = Commit::Placed; // there, but unreadable for now: kept for a later try
        settled.keptUnknown = true;
        return settled;
    }

    QList<JournalEntry> entries;
    // Each file waits in its temporary file or stands in place already; or it is lost.
    bool whole = readJournal(text, nameOf(base), style, entries);
    bool unknown = false;
    std::vector<bool> waiting;
    const QString prefix = folder + QLatin1Char('/');
    for (const JournalEntry& entry : std::as_const(entries)) {
        if (!whole)
            break;
        const QString temporary = prefix + QFile::decodeName(entry.temporary);
        const Holds inTemporary = holdsEntry(temporary, entry);
        Holds inPlace = Holds::No;
        if (inTemporary == Holds::No && !QFileInfo::exists(temporary) && !QFileInfo(temporary).isSymLink())
            inPlace = holdsEntry(prefix + QFile::decodeName(entry.target), entry);
        waiting.push_back(inTemporary == Holds::Yes);
        unknown = unknown || inTemporary == Holds::Unknown || inPlace == Holds::Unknown;
        whole = inTemporary == Holds::Yes || inPlace == Holds::Yes || inTemporary == Holds::Unknown
                || inPlace == Holds::Unknown;
    }
    const QByteArray folderName = nameOf(folder);
    if (whole) {
        settled.commit = Commit::Placed;
        settled.kept = entries;
        if (unknown)
            return settled; // a file that cannot be read now: kept for a later try
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (waiting[i]
                && disk().rename(folderName + '/' + entries[i].temporary, folderName + '/' + entries[i].target) != 0)
                return settled;
        }
        // Until the folder is on the disk, a crash may take back any of the renames: the journal
        // stays to put them right.
        if (disk().syncFolder(folderName) != 0)
            return settled;
        disk().unlink(nameOf(journal));
        return {Commit::Written, {}, false};
    }
    // The temporary files go first: a journal that stays then names a file that is gone, and is
    // dropped again, never completed.
    for (const JournalEntry& entry : std::as_const(entries))
        disk().unlink(folderName + '/' + entry.temporary);
    disk().unlink(nameOf(journal));
    return settled;
}

// A temporary file of the commit, beside its target.
struct Temporary {
    QByteArray path;
    QByteArray target;
    int fd = -1;
    bool exists = false;
};

// Creates a temporary file for `target` (".zerolith-<ext>-XXXXXX" in its folder) with a name that
// did not exist; false when none can be made.
bool createTemporary(const QString& target, Temporary& temporary)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QFileInfo info(target);
    const QByteArray start
        = nameOf(info.path()) + '/' + bytesOf(TemporaryMark).toByteArray() + nameOf(info.suffix()) + '-';
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = start;
        for (qsizetype i = 0; i < RandomSize; ++i)
            name += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
        const int fd = disk().createNew(name);
        if (fd >= 0) {
            temporary = {name, nameOf(target), fd, true};
            return true;
        }
        if (errno != EEXIST)
            return false; // not a clash of names: the folder cannot take the file
    }
    return false;
}

// The permissions a new file takes: those of the file it replaces, else read and write for the
// owner and read for everyone else.
unsigned modeFor(const QString& target)
{
    struct stat status { };
    if (::stat(nameOf(target).constData(), &status) == 0 && S_ISREG(status.st_mode))
        return status.st_mode & 07777;
    return 0644;
}

} // namespace

void setDiskCalls(DiskCalls* calls)
{
    diskCalls = calls;
}

Commit commitFiles(const QList<WholeFile>& files)
{
    QString folder;
    QString base;
    if (!groupOf(files, folder, base))
        return Commit::NotWritten;
    for (const WholeFile& whole : files) {
        if (whole.bytes.size() > MaxWholeFileBytes) {
            errno = EFBIG;
            return Commit::NotWritten;
        }
    }
    // A commit of this group that a kill or a failure left unfinished goes first. One that stays
    // could complete later, over this commit's files: then this commit waits.
    if (finishJournal(folder, base, JournalStyle::Earlier).commit == Commit::Placed
        || finishJournal(folder, base, JournalStyle::Marked).commit == Commit::Placed)
        return Commit::NotWritten;

    QList<WholeFile> changed;
    for (const WholeFile& whole : files) {
        if (!alreadyOnDisk(whole))
            changed.append(whole);
    }
    if (changed.isEmpty())
        return Commit::Written;

    const QString journal = journalPath(folder, base, JournalStyle::Marked);
    std::vector<Temporary> temporaries(changed.size());
    bool journalMade = false;
    const auto remember = [&](Commit commit) {
        if (commit == Commit::Written) {
            for (const WholeFile& whole : changed)
                rememberWritten(whole);
        }
        return commit;
    };
    // Before the journal stands, a failure takes back everything this commit made: the temporary
    // files first, so that a journal whose removal fails names a file that is gone. A journal
    // that stays with every file it names makes the commit what any recovery makes of it: so it
    // is settled at once, and the player is told what the next start will find.
    const auto abandon = [&] {
        const int error = errno;
        for (Temporary& temporary : temporaries) {
            if (temporary.fd >= 0)
                ::close(temporary.fd);
            temporary.fd = -1;
            if (temporary.exists && disk().unlink(temporary.path) == 0)
                temporary.exists = false;
        }
        if (journalMade && disk().unlink(nameOf(journal)) != 0 && errno != ENOENT) {
            const Commit settled = finishJournal(folder, base, JournalStyle::Marked).commit;
            if (settled != Commit::NotWritten)
                return remember(settled);
        }
        errno = error;
        return Commit::NotWritten;
    };
    for (qsizetype i = 0; i < changed.size(); ++i) {
        forgetWritten(changed[i].path);
        Temporary& temporary = temporaries[i];
        if (!createTemporary(changed[i].path, temporary) || !writeAll(temporary.fd, changed[i].bytes)
            || disk().setMode(temporary.fd, modeFor(changed[i].path)) != 0)
            return abandon();
#ifdef __linux__
        // Starts this file on its way to the disk now, so the files travel together and the
        // syncs below mostly wait for writes already under way.
        ::sync_file_range(temporary.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    }
    for (Temporary& temporary : temporaries) {
        const bool synced = disk().syncFile(temporary.fd) == 0;
        ::close(temporary.fd);
        temporary.fd = -1;
        if (!synced)
            return abandon();
    }

    const bool journaled = changed.size() > 1;
    if (journaled) {
        QList<JournalEntry> entries;
        for (qsizetype i = 0; i < changed.size(); ++i) {
            const QByteArray& path = temporaries[i].path;
            const QByteArray& target = temporaries[i].target;
            entries.append({path.mid(path.lastIndexOf('/') + 1), target.mid(target.lastIndexOf('/') + 1),
                            changed[i].bytes.size(), fingerprint(changed[i].bytes)});
        }
        const int fd = disk().createNew(nameOf(journal));
        if (fd < 0)
            return abandon();
        journalMade = true;
        const bool written = writeAll(fd, journalText(entries)) && disk().syncFile(fd) == 0;
        ::close(fd);
        // The folder sync puts the temporary files' names and the journal's on the disk before
        // any rename: a crash then finds the journal with every file it names.
        if (!written || disk().syncFolder(nameOf(folder)) != 0)
            return abandon();
    }

    for (Temporary& temporary : temporaries) {
        if (disk().rename(temporary.path, temporary.target) == 0) {
            temporary.exists = false;
            continue;
        }
        if (!journaled)
            return abandon();
        // The journal stands: the commit goes forward, as a recovery would take it.
        return remember(finishJournal(folder, base, JournalStyle::Marked).commit);
    }
    // Until the folder is on the disk a crash may take back any of the renames; a journal stays
    // to put them right at the next recovery.
    if (disk().syncFolder(nameOf(folder)) != 0)
        return Commit::Placed;
    // A journal that stays (its removal failed) names files all in place: the next recovery
    // removes it.
    if (journaled)
        disk().unlink(nameOf(journal));
    return remember(Commit::Written);
}

bool writeWholeFile(const QString& path, const QByteArray& bytes)
{
    return commitFiles({WholeFile{path, bytes}}) == Commit::Written;
}

QStringList recoverFolder(const QString& folder, const QStringList& extensions)
{
    QDir dir(folder);
    const QDir::Filters filters = QDir::Files | QDir::Hidden | QDir::System;
    // The temporary files of journals that stay are kept for their next recovery.
    QSet<QByteArray> kept;
    bool keptUnknown = false;
    for (const QString& name : dir.entryList(filters, QDir::Name)) {
        Settled settled;
        if (name.size() > 1 + JournalMark.size() && name.startsWith(QLatin1Char('.')) && name.endsWith(JournalMark))
            settled = finishJournal(folder, name.mid(1, name.size() - 1 - JournalMark.size()), JournalStyle::Marked);
        else if (name.size() > EarlierJournalExtension.size() && name.endsWith(EarlierJournalExtension))
            settled = finishJournal(folder, name.chopped(EarlierJournalExtension.size()), JournalStyle::Earlier);
        keptUnknown = keptUnknown || settled.keptUnknown;
        for (const JournalEntry& entry : std::as_const(settled.kept))
            kept.insert(entry.temporary);
    }
    // Only the writer's own temporary files, by their mark: a file of the player's beside a career
    // ("Nyx.tvr.backup") is never one.
    QStringList removed;
    for (const QString& name : dir.entryList(filters, QDir::Name)) {
        const QByteArray bytes = nameOf(name);
        const QByteArrayView extension = markedExtension(bytes);
        if (extension.isEmpty() || !extensions.contains(QString::fromLatin1(extension), Qt::CaseInsensitive)
            || keptUnknown || kept.contains(bytes))
            continue;
        if (QFileInfo(dir.filePath(name)).isFile() && disk().unlink(nameOf(dir.filePath(name))) == 0)
            removed << name;
    }
    return removed;
}

bool commitUnfinished(const QString& folder, const QString& base)
{
    return finishJournal(folder, base, JournalStyle::Marked).commit == Commit::Placed
           || finishJournal(folder, base, JournalStyle::Earlier).commit == Commit::Placed;
}

qsizetype longestWrittenName(const QByteArray& encodedName)
{
    const qsizetype dot = encodedName.lastIndexOf('.');
    const qsizetype base = dot > 0 ? dot : encodedName.size();
    const qsizetype extension = dot > 0 ? encodedName.size() - dot - 1 : 0;
    return std::max(
        {encodedName.size(), 1 + base + JournalMark.size(), TemporaryMark.size() + extension + 1 + RandomSize});
}

bool writeWholeFile(const QString& path, const QStringList& lines)
{
    return writeWholeFile(path, TextFile::linesBytes(lines));
}

bool writeWholeFile(const QString& path, const std::function<void(QIODevice&)>& writer)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writer(buffer);
    return writeWholeFile(path, bytes);
}

} // namespace FileCommit
