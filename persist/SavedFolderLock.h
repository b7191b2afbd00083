#pragma once
// One running game per saved folder: a lock file in the folder, taken before anything reads or
// writes the folder and held for the whole run, so that two copies of the game never save the same
// careers or finish each other's commits.

#include <QLockFile>
#include <QString>

class SavedFolderLock {
public:
    enum class Outcome {
        Held,          // this game holds the folder
        HeldElsewhere, // another running game holds it: this one must not touch the folder
        Unavailable,   // no lock can be made there (the folder cannot be created or written); the
                       // game runs without one, as a folder it cannot write lets no career save anyway
    };

    // The lock of this folder; nothing is taken yet.
    // Destroying it releases a lock this game holds: the lock file is removed.
    explicit SavedFolderLock(const QString& folder);

    // Creates the folder when it is missing and takes its lock. A lock left by a game that no longer
    // runs (killed, crashed, from before a restart of the computer) is taken over; a lock is never
    // taken from a running game, however long it has run.
    Outcome take();

    // The lock file, whether held or not.
    QString fileName() const { return m_lock.fileName(); }
    // The process that holds the lock after take() said HeldElsewhere, and its computer's name
    // (0 and empty when the lock file cannot be read).
    qint64 holderProcess() const;
    QString holderHost() const;

    // The lock file's name inside the saved folder: hidden, and like no career's file.
    static QString lockFileName();

private:
    QString m_folder;
    QLockFile m_lock;
};
