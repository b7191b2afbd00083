#pragma once
// Whole files written as one commit: the saved game, the mask file and the ledger of a career land
// together or not at all, whatever stops the game or fails on the disk, and what a cut commit left
// behind is put right by recovery.

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace FileCommit {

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
    NotWritten, // every file keeps its old bytes, now and after any recovery
    Placed,     // the new bytes are in place, or a journal puts them there at the next recovery,
                // but not all of it is known to be on the disk
    Written,    // every file holds its new bytes, on the disk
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
    QByteArray temporary; // file names in the folder
    QByteArray target;
    qint64 size = 0;
    quint64 print = 0;
};
enum class JournalStyle {
    Marked,  // ".<base>.zl-commit", naming ".zerolith-<ext>-XXXXXX"
    Earlier, // the earlier version's "<base>.jnl", naming "<base>.<ext>.XXXXXX"
};
// Reads a journal of the group `base`; false when it is not a whole journal of that group (a
// name of another kind, a size above MaxWholeFileBytes, a fingerprint that does not match). The
// entries read before the first fault are kept, so that their temporary files can be removed.
bool readJournal(QByteArrayView text, const QByteArray& base, JournalStyle style, QList<JournalEntry>& entries);
// The text of a journal naming these files, as the writer writes it.
QByteArray journalText(const QList<JournalEntry>& entries);

// Longest name (in bytes) the writer makes for a file of this name: the name itself, its
// temporary file's or its group's journal's. The name of a file the writer writes and every name
// it makes beside it must fit within Folders::MaxFileNameBytes.
qsizetype longestWrittenName(const QByteArray& encodedName);

// A disk that fills up: every write fails once this many more bytes have been written (a negative
// room means no limit). Lets a check show what a full disk does without filling one.
void setDiskRoom(qint64 bytes);

} // namespace FileCommit
