/*
 * Gives each test a fresh global game and points every global hook at the test's own temporary
 * folder. SetUp resets the game state and the random draws, sets the program folder and settings
 * store, reloads the word and file lists from that folder, and installs the recording desktop.
 * TearDown undoes these steps and also restores FileCommit's disk hooks. The file helpers resolve
 * paths through ProgramFolder, so they only work between SetUp and TearDown.
 */
#include "support/gameFixture.h"

#include "core/Desktop.h"
#include "core/ProgramFolder.h"
#include "core/Random.h"
#include "core/TextFile.h"
#include "persist/FileCommit.h"
#include "ui/StealableFiles.h"
#include "world/TargetGeneration.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

void GameFixture::SetUp()
{
    // A failed assertion returns from SetUp at once, before any global is pointed anywhere.
    ASSERT_TRUE(m_dir.isValid());
    gameState().reset();
    clearRandomDraws();
    ProgramFolder::setProgramFolder(m_dir.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path() + QStringLiteral("/config"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path() + QStringLiteral("/config"));
    // The lists are reloaded only after the program folder is set, so they read the temporary
    // folder, which is empty until copyRealDataFolder fills it.
    TargetGeneration::reloadWordList();
    StealableFiles::reloadFileListing();
    setDesktop(&recorder);
}

void GameFixture::TearDown()
{
    setDesktop(nullptr);
    clearRandomDraws();
    // Tests may install disk room limits or FaultyDisk calls, and these globals would otherwise
    // leak into the next test.
    FileCommit::setDiskRoom(-1);
    FileCommit::setDiskCalls(nullptr);
    // The folder is cleared before reloading, so the lists drop whatever the test had loaded.
    ProgramFolder::setProgramFolder(QString());
    TargetGeneration::reloadWordList();
    StealableFiles::reloadFileListing();
    gameState().reset();
}

QString GameFixture::path(const QString& relative) const
{
    return ProgramFolder::programPath(relative);
}

void GameFixture::writeFile(const QString& relative, const QStringList& lines) const
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += TextFile::toBytes(line) + "\r\n";
    writeRaw(relative, bytes);
}

void GameFixture::writeRaw(const QString& relative, const QByteArray& bytes) const
{
    const QString file = path(relative);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    // The assertion fails the test and leaves writeRaw without writing anything.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

QByteArray GameFixture::readRaw(const QString& relative) const
{
    QFile in(path(relative));
    // A missing or unreadable file reads as empty bytes.
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void GameFixture::copyRealDataFolder() const
{
    // Test programs are built beside the game, so the data folder is theirs too.
    const QString base = qEnvironmentVariable("ZL_DATA_DIR", QCoreApplication::applicationDirPath());
    const QString source = base + QStringLiteral("/id");
    ASSERT_TRUE(QFileInfo(source).isDir()) << "no built data folder at " << source.toStdString();
    QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The path relative to the source keeps the subfolder layout under the temporary "id".
        const QString target = m_dir.path() + QStringLiteral("/id/") + QDir(source).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
    // The lists are reloaded so they see the copied data rather than what SetUp loaded.
    TargetGeneration::reloadWordList();
    StealableFiles::reloadFileListing();
}
