#pragma once
// Text files as the game reads and writes them: one byte per character (Latin-1; a character
// without a Latin-1 code becomes "?"), lines ended by CR LF on writing, and CR, LF or CR LF accepted
// on reading, a last line without its ending included.

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace Bas_File_Access {

// The folder that holds the data folder "id": the program's own folder when "id" is beside it
// (the build folder, a portable copy), else the installed share folder; a test may point it
// elsewhere.
QString programFolder();
void setProgramFolder(const QString& folder);
// True when the program folder is the program's own (or a test's), false for an installed game
// whose data lives in the share folder.
bool dataBesideProgram();
// The folder holding "id" for a program in programDir: programDir itself when "id" is beside it,
// else the installed share folder (found from programDir, then in the system's data folders);
// programDir when neither holds one.
QString dataFolderFor(const QString& programDir);
// Program folder + a relative path written either as "\id\x-09.imz" or "id/x-09.imz".
QString programPath(const QString& relative);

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
    explicit LineReader(QIODevice* device) : m_device(device) {}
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
    QByteArray m_spill;   // a line that runs across two blocks
};

// Writes one line followed by CR LF.
void writeLine(QIODevice& device, const QString& text);

// Every line of a file; false (and no lines) when it cannot be opened.
bool readLines(const QString& path, QStringList& lines);
// The first line of a file; empty when it is missing or empty.
QString readFirstLine(const QString& path);
// --- Whole files, written as one commit ------------------------------------------------------

// The calls through which the whole-file writer changes the disk. Each answers as its POSIX
// namesake: -1 with errno set when it fails. Tests put their own in place to fail a commit, or to
// cut it short as a kill would, at any call.
class DiskCalls {
public:
    virtual ~DiskCalls() = default;
    // Creates a file that did not exist and opens it for writing (open with O_CREAT | O_EXCL).
    virtual int createNew(const QByteArray& path);
    virtual qint64 write(int fd, const char* data, qint64 size);
    // Gives the file its permissions (fchmod).
    virtual int setMode(int fd, unsigned mode);
    // Puts the file's bytes and size on the disk (fsync).
    virtual int syncFile(int fd);
    virtual int rename(const QByteArray& from, const QByteArray& to);
    virtual int unlink(const QByteArray& path);
    // Puts the folder's entries, the names renames and removals changed, on the disk.
    virtual int syncFolder(const QByteArray& folder);
};
// Installs the calls the writer makes (nullptr: the real ones). The caller keeps ownership.
void setDiskCalls(DiskCalls* calls);

struct WholeFile {
    QString path;
    QByteArray bytes;
};

// What a commit left on the disk.
enum class Commit {
    NotWritten,   // every file keeps its old bytes, now and after any recovery
    Placed,       // the new bytes are in place, or a journal puts them there at the next recovery,
                  // but not all of it is known to be on the disk
    Written,      // every file holds its new bytes, on the disk
};

// Largest file the whole-file writer writes: far above any career (a full one is about 200 KB).
// A larger file is refused, and a journal that names one is not the writer's.
constexpr qint64 MaxWholeFileBytes = qint64(16) << 20;

// Writes files of one folder that share a base name ("Nyx.tvr", "Nyx.msk", "Nyx.tvs") as one
// step. Each file whose bytes are not on the disk already is written to a temporary file beside it
// (".zerolith-tvr-XXXXXX"), given its permissions and synced. One such file then simply replaces
// its old file. Two or more are first named in the group's journal (".Nyx.zl-commit", written and
// synced, with the folder): from then on the commit goes forward. The replacements follow, then
// the folder is synced and the journal removed. A failure before the journal stands removes the
// temporary files and leaves every old file; after a kill, recoverFolder completes the commit or
// drops it. A file that still holds the bytes this writer last wrote and synced there is left as
// it is.
Commit commitFiles(const QList<WholeFile>& files);
// One file as above; true when it is written and on the disk.
bool writeWholeFile(const QString& path, const QByteArray& bytes);
bool writeWholeFile(const QString& path, const QStringList& lines);
bool writeWholeFile(const QString& path, const std::function<void(QIODevice&)>& writer);

// The names the writer makes beside the files "<base>.<ext>" of a commit. Both are hidden and
// bear the game's mark, so that no file of the player's is taken for one:
//   a temporary file for each file:  ".zerolith-<ext>-XXXXXX" (six letters or digits at random)
//   the group's journal:             ".<base>.zl-commit"
// The earlier version wrote "<base>.<ext>.XXXXXX" and "<base>.jnl". Such a journal, a file that
// starts as the writer's journals do, is still completed or dropped with the temporary files it
// names; any other file of these names is the player's and is left alone.
inline constexpr QLatin1StringView TemporaryMark(".zerolith-");
inline constexpr QLatin1StringView JournalMark(".zl-commit");
inline constexpr QLatin1StringView EarlierJournalExtension(".jnl");
// True when a file name is one of the writer's temporary files.
bool isTemporaryName(QByteArrayView name);

// What a cut commit left in a folder, put right: every journal is completed when all the files
// it names are there, else dropped with its temporary files; then the writer's temporary files of
// these extensions that no journal still holds are removed. The names removed.
QStringList recoverFolder(const QString& folder, const QStringList& extensions);
// True when a commit of the group "<base>.*" in this folder is still unfinished after one more try
// to finish it: its journal stays (a file it names cannot be read, a rename or the folder sync
// fails), so the group's files may be partly old and partly new.
bool commitUnfinished(const QString& folder, const QString& base);

// The commit's journal as recovery reads it: a first line "zerolith commit", one line per file
// ("<size> <fingerprint> <temporary file name>") and a last line "end <fingerprint>".
struct JournalEntry {
    QByteArray temporary;   // file names in the folder
    QByteArray target;
    qint64 size = 0;
    quint64 print = 0;
};
enum class JournalStyle {
    Marked,    // ".<base>.zl-commit", naming ".zerolith-<ext>-XXXXXX"
    Earlier,   // the earlier version's "<base>.jnl", naming "<base>.<ext>.XXXXXX"
};
// Reads a journal of the group `base`; false when it is not a whole journal of that group (a
// name of another kind, a size above MaxWholeFileBytes, a fingerprint that does not match). The
// entries read before the first fault are kept, so that their temporary files can be removed.
bool readJournal(QByteArrayView text, const QByteArray& base, JournalStyle style, QList<JournalEntry>& entries);
// The text of a journal naming these files, as the writer writes it.
QByteArray journalText(const QList<JournalEntry>& entries);

// Longest file name (in bytes, as the file system stores it) a folder can hold.
constexpr qsizetype MaxFileNameBytes = 255;
// Longest name (in bytes) the writer makes for a file of this name: the name itself, its
// temporary file's or its group's journal's.
qsizetype longestWrittenName(const QByteArray& encodedName);
// True when a name can be a file of a folder that the whole-file writer writes: no separator or
// NUL, not "." or "..", and short enough once encoded for the file system to take it and every
// name the writer makes beside it.
bool usableFileName(const QString& name);

// A disk that fills up: every write fails once this many more bytes have been written (a negative
// room means no limit). Lets a check show what a full disk does without filling one.
void setDiskRoom(qint64 bytes);

// Creates a folder (and its parents); false when it already existed or cannot be made.
bool makeFolder(const QString& path);
// Deletes a file; a missing file is ignored.
void deleteFile(const QString& path);
// Names of the files in a folder that match a pattern such as "*.tvr", in alphabetical order.
QStringList listFolder(const QString& folder, const QString& pattern = QStringLiteral("*"));

// The number at the start of a text (leading spaces skipped); 0 when it does not start with one.
double Val(const QString& text);

} // namespace Bas_File_Access
