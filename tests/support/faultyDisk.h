#pragma once
// Disk calls for the whole-file writer that fail at one call, or stop there as a kill or a power cut
// would.
//
// A kill: that call and every later one do nothing, so the disk keeps all the process had done.
// A power cut: the same, and a folder the disk watches then loses what was not on the disk yet. The
// disk follows that folder as a file system does: a file's bytes reach the disk when it is synced,
// a name made, changed or removed (create, rename, unlink) when the folder is synced. At the cut the
// folder holds the names of its last sync, with those of the changes since that the cut keeps (any
// of them, chosen by a mask: a file system may have written some), and each file the bytes of its
// last sync (none for a file never synced). While it watches, the disk makes no real sync: its own
// account of them is what the checks read.

#include "persist/FileCommit.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QStringList>
#include <cerrno>
#include <vector>

class FaultyDisk : public FileCommit::DiskCalls {
public:
    enum class Fault {
        Fail,     // that call fails; the later ones go through
        Break,    // that call and every later one fail: a disk gone bad under a game that runs on
        Kill,     // the process dies there
        PowerCut, // the machine stops there
    };

    // Counts the calls (and names them in `made`) without failing any.
    FaultyDisk() = default;
    // Fails call number `at` (from 1) with `error`, or stops there. A power cut keeps the changes
    // to the watched folder's names since its last sync whose bits are set in `keep` (bit 0: the
    // first change).
    FaultyDisk(int at, Fault fault, int error = EIO, quint64 keep = 0)
        : m_at(at),
          m_fault(fault),
          m_error(error),
          m_keep(keep)
    { }

    // The same at the `nth` call (from 1) of this name ("rename", "syncFolder", ...).
    FaultyDisk(const char* call, int nth, Fault fault, int error = EIO)
        : m_fault(fault),
          m_error(error),
          m_atName(QLatin1String(call)),
          m_nth(nth)
    { }

    // Follows a folder: its files as they stand now are on the disk.
    void watch(const QString& folder)
    {
        m_folder = QFile::encodeName(QDir(folder).absolutePath());
        QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            QFile file(dir.filePath(name));
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            const int inode = newInode();
            m_written[inode] = m_synced[inode] = bytes;
            m_names.insert(m_folder + '/' + QFile::encodeName(name), inode);
        }
        m_onDisk = m_names;
    }

    QStringList made;
    // Before each call (made[i]): how many changes of the watched folder's names were not on the disk
    // yet, and how many files made in it held bytes not synced.
    QList<int> namesPending;
    QList<int> filesUnsynced;
    bool killed() const { return m_killed; }
    // The changes of the watched folder's names not on the disk yet.
    int namesPendingAfter() const { return int(m_pending.size()); }

    // The power fails now (after the last call): the process stops and the watched folder loses
    // what was not on the disk yet, keeping the changes `keep` names.
    void cutPower()
    {
        m_killed = true;
        if (m_folder.isEmpty())
            return;
        QHash<QByteArray, int> names = m_onDisk;
        for (qsizetype i = 0; i < m_pending.size(); ++i) {
            if (i < 64 && (m_keep >> i) & 1)
                apply(names, m_pending[i]);
        }
        QDir dir(QFile::decodeName(m_folder));
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(dir.filePath(name));
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            QFile file(QFile::decodeName(it.key()));
            if (file.open(QIODevice::WriteOnly) && it.value() >= 0)
                file.write(m_synced[it.value()]);
        }
    }

    int createNew(const QByteArray& path) override
    {
        return pass("create", [&] {
            const int fd = DiskCalls::createNew(path);
            if (fd >= 0 && watched(path)) {
                const int inode = newInode();
                m_fds.insert(fd, inode);
                m_made << inode;
                change({path, QByteArray(), inode});
            }
            return fd;
        });
    }
    qint64 write(int fd, const char* data, qint64 size) override
    {
        return pass("write", [&] {
            const qint64 n = DiskCalls::write(fd, data, size);
            if (n > 0 && m_fds.contains(fd))
                m_written[m_fds[fd]].append(data, n);
            return n;
        });
    }
    int setMode(int fd, unsigned mode) override
    {
        return pass("setMode", [&] { return DiskCalls::setMode(fd, mode); });
    }
    int syncFile(int fd) override
    {
        return pass("syncFile", [&] {
            if (m_folder.isEmpty())
                return DiskCalls::syncFile(fd);
            if (m_fds.contains(fd))
                m_synced[m_fds[fd]] = m_written[m_fds[fd]];
            return 0;
        });
    }
    int rename(const QByteArray& from, const QByteArray& to) override
    {
        return pass("rename", [&] {
            const int result = DiskCalls::rename(from, to);
            if (result == 0 && watched(to))
                change({to, from, m_names.value(from, -1)});
            return result;
        });
    }
    int unlink(const QByteArray& path) override
    {
        return pass("unlink", [&] {
            const int result = DiskCalls::unlink(path);
            if (result == 0 && watched(path))
                change({QByteArray(), path, -1});
            return result;
        });
    }
    int syncFolder(const QByteArray& folder) override
    {
        return pass("syncFolder", [&] {
            if (m_folder.isEmpty())
                return DiskCalls::syncFolder(folder);
            if (QFile::encodeName(QDir(QFile::decodeName(folder)).absolutePath()) == m_folder) {
                m_onDisk = m_names;
                m_pending.clear();
            }
            return 0;
        });
    }

private:
    // A change of the folder's names: `to` takes the file `inode` (a creation, or a rename from
    // `from`); `from` alone: a removal.
    struct Change {
        QByteArray to;
        QByteArray from;
        int inode;
    };

    bool watched(const QByteArray& path) const
    {
        return !m_folder.isEmpty() && path.startsWith(m_folder + '/') && !path.mid(m_folder.size() + 1).contains('/');
    }
    int newInode()
    {
        m_written.emplace_back();
        m_synced.emplace_back();
        return int(m_written.size()) - 1;
    }
    static void apply(QHash<QByteArray, int>& names, const Change& change)
    {
        if (!change.from.isEmpty())
            names.remove(change.from);
        if (!change.to.isEmpty())
            names.insert(change.to, change.inode);
    }
    void change(const Change& what)
    {
        apply(m_names, what);
        m_pending << what;
    }

    template <class Call> auto pass(const char* name, Call call) -> decltype(call())
    {
        made << QLatin1String(name);
        namesPending << int(m_pending.size());
        int unsynced = 0;
        for (const int inode : std::as_const(m_made))
            unsynced += m_written[inode] != m_synced[inode] ? 1 : 0;
        filesUnsynced << unsynced;
        const bool named = !m_atName.isEmpty() && made.last() == m_atName && made.count(m_atName) == m_nth;
        if (!m_killed && !m_broken && (made.size() == m_at || named)) {
            m_killed = m_fault == Fault::Kill;
            m_broken = m_fault == Fault::Break;
            if (m_fault == Fault::PowerCut)
                cutPower();
            errno = m_error;
            return -1;
        }
        if (m_killed || m_broken) {
            errno = m_broken ? m_error : EIO;
            return -1;
        }
        return call();
    }

    int m_at = 0;
    Fault m_fault = Fault::Fail;
    int m_error = EIO;
    quint64 m_keep = 0;
    QString m_atName;
    int m_nth = 0;
    bool m_killed = false;
    bool m_broken = false;

    QByteArray m_folder;
    QHash<QByteArray, int> m_names;    // the folder's names now
    QHash<QByteArray, int> m_onDisk;   // and as of its last sync
    QList<Change> m_pending;           // the changes since
    std::vector<QByteArray> m_written; // each file's bytes now
    std::vector<QByteArray> m_synced;  // and as of its last sync
    QHash<int, int> m_fds;             // the files made, by descriptor
    QList<int> m_made;
};
