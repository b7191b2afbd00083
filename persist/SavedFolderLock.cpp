#include "persist/SavedFolderLock.h"

#include "core/Folders.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

// Whether a file was last written within the last few seconds (or its time lies ahead).
bool madeMomentsAgo(const QString& path)
{
    constexpr qint64 Moments = 5000;
    return QFileInfo(path).lastModified().msecsTo(QDateTime::currentDateTime()) < Moments;
}

} // namespace

SavedFolderLock::SavedFolderLock(const QString& folder)
    : m_folder(folder),
      m_lock(folder + QLatin1Char('/') + lockFileName())
{
    // The game holds the lock for hours: it is stale only when the game that made it no longer runs
    // (its process is gone or is another program, or the computer has started again since), never
    // for its age.
    m_lock.setStaleLockTime(0);
}

QString SavedFolderLock::lockFileName()
{
    return QStringLiteral(".zerolith.lock");
}

SavedFolderLock::Outcome SavedFolderLock::take()
{
    if (m_lock.isLocked())
        return Outcome::Held;
    if (!QFileInfo(m_folder).isDir())
        Folders::makeFolder(m_folder);
    // A lock file that names no game (cut short by a power failure as it was made) is a leftover once
    // it is a few seconds old and nobody holds the file itself: a game that makes one holds the file
    // from its first moment and writes its name in the same instant.
    if (!m_lock.tryLock() && m_lock.error() == QLockFile::LockFailedError
        && !m_lock.getLockInfo(nullptr, nullptr, nullptr) && !madeMomentsAgo(m_lock.fileName())) {
        m_lock.removeStaleLockFile();
        m_lock.tryLock();
    }
    if (m_lock.isLocked())
        return Outcome::Held;
    if (m_lock.error() != QLockFile::LockFailedError)
        return Outcome::Unavailable;
    // A lock left in a folder this game cannot write cannot be replaced; nor could a game here save
    // a career beside the one that holds it.
    if (!QFileInfo(m_folder).isWritable())
        return Outcome::Unavailable;
    return Outcome::HeldElsewhere;
}

qint64 SavedFolderLock::holderProcess() const
{
    qint64 process = 0;
    return m_lock.getLockInfo(&process, nullptr, nullptr) ? process : 0;
}

QString SavedFolderLock::holderHost() const
{
    QString host;
    return m_lock.getLockInfo(nullptr, &host, nullptr) ? host : QString();
}
