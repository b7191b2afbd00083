// The commit's journal as recovery reads it: the input read as a journal of both kinds, then left
// in the saved folder as both journals of a career whose commit waits in its temporary files,
// beside files of the player's. Recovery must leave each of the career's files old or new, remove
// the journals of the game's and every temporary file of the game's, and touch no file of the
// player's; a file in the place of the earlier journal that does not start as one stays as it is.
#include "fuzzSupport.h"
#include "persist/FileCommit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QByteArray Head = "zerolith commit\n";
const QByteArray OldGame = "old saved game\r\n";
const QByteArray NewGame = "new saved game\r\n";
const QByteArray OldMask = "old mask file\r\n";
const QByteArray NewMask = "new mask file\r\n";
// Names no journal of either kind can give a temporary file.
const char* const PlayerFiles[] = {"notes.txt", "Nyx.tvr.bak", "Nyx.msk.orig001", ".Nyx.tvr.swp"};

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace FileCommit;
    const QByteArray text = fuzzSupport::bytesOf(data, size);
    for (const JournalStyle style : {JournalStyle::Marked, JournalStyle::Earlier}) {
        QList<JournalEntry> entries;
        if (!readJournal(text, "Nyx", style, entries))
            continue;
        // A whole journal is the very text the writer writes for its entries, each of a file of
        // the career no larger than the writer writes.
        if (journalText(entries) != text)
            __builtin_trap();
        for (const JournalEntry& entry : entries) {
            if (entry.size < 0 || entry.size > MaxWholeFileBytes || !entry.target.startsWith("Nyx.")
                || entry.target.indexOf('/') >= 0 || entry.temporary.indexOf('/') >= 0)
                __builtin_trap();
            if ((style == JournalStyle::Marked) != isTemporaryName(entry.temporary))
                __builtin_trap();
        }
    }

    const QString saved = fuzzSupport::programFolder() + QStringLiteral("/saved");
    QDir(saved).removeRecursively();
    QDir().mkpath(saved);
    const auto in = [&](const char* name) { return saved + QLatin1Char('/') + QLatin1String(name); };
    write(in("Nyx.tvr"), OldGame);
    write(in("Nyx.msk"), OldMask);
    write(in(".zerolith-tvr-Seed01"), NewGame);
    write(in(".zerolith-msk-Seed02"), NewMask);
    write(in("Nyx.tvr.Seed03"), NewGame);
    write(in("Nyx.msk.Seed04"), NewMask);
    for (const char* name : PlayerFiles)
        write(in(name), name);
    write(in(".Nyx.zl-commit"), text);
    write(in("Nyx.jnl"), text);

    recoverFolder(saved, {QStringLiteral("tvr"), QStringLiteral("msk"), QStringLiteral("tvs")});

    const QByteArray game = read(in("Nyx.tvr"));
    const QByteArray mask = read(in("Nyx.msk"));
    if ((game != OldGame && game != NewGame) || (mask != OldMask && mask != NewMask))
        __builtin_trap();
    for (const char* name : PlayerFiles) {
        if (read(in(name)) != name)
            __builtin_trap();
    }
    if (QFileInfo::exists(in(".Nyx.zl-commit")) || QFileInfo::exists(in(".zerolith-tvr-Seed01"))
        || QFileInfo::exists(in(".zerolith-msk-Seed02")))
        __builtin_trap();
    if (text.startsWith(Head) ? QFileInfo::exists(in("Nyx.jnl")) : read(in("Nyx.jnl")) != text)
        __builtin_trap();
    return 0;
}
