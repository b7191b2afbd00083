#include "career/Career.h"

#include "career/NewCareer.h"
#include "core/Desktop.h"
#include "core/Folders.h"
#include "core/GameState.h"
#include "core/Settings.h"
#include "persist/FileCommit.h"
#include "persist/SavedFolder.h"
#include "sound/Sound.h"
#include "world/TargetGeneration.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

namespace Career {

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString GameMusic = QStringLiteral("\\id\\mid\\si-3.mid");

// A start or load under way: it counts as a running career before its control center stands.
bool g_opening = false;

// The control center of the career in GameState, with the main menu out of the way behind it.
void openCareerWindows(bool saved)
{
    desktop().openControlCenter();
    // A career whose save failed plays on; the notice line says so from the start.
    if (!saved)
        desktop().traceDisplay().showNotice(SavedGame::saveFailedNotice());
    // A career that ended while the control center opened has already brought the menu back.
    if (desktop().controlCenterOpen())
        desktop().mainMenu().hideMainMenu();
    desktop().controlCenter().refreshStatusAndAdvanceClock();
}

void playGameMusic()
{
    if (Settings::musicOn()) {
        Sound::stopMusic();
        Sound::playMidi(GameMusic);
    }
}

QString savedFilePath(const QString& fileName)
{
    return SavedFolder::folderPath() + QLatin1Char('/') + fileName;
}

} // namespace

bool careerRunning()
{
    return g_opening || desktop().controlCenterOpen();
}

bool startCareer(const QString& codename, const QString& location, const QString& email)
{
    // A second submit while the welcome letters wait finds this start under way.
    if (careerRunning())
        return false;
    const QScopedValueRollback<bool> opening(g_opening, true);
    const QString reason = NewCareer::refusal(codename, location, email);
    if (!reason.isEmpty()) {
        desktop().showMessage(QStringLiteral("Telvora response..."), NewCareer::refusalText(reason), 0);
        return false;
    }
    desktop().showMessage(QStringLiteral("Welcome to Telvora"),
                          QStringLiteral("Congratulations ") + codename + CrLf + CrLf
                              + QStringLiteral("You have been accepted as a new agent to work for the Telvora "
                                               "Digital Agency. [TDA]"),
                          WaitingBoxMode);
    desktop().showMessage(QStringLiteral("Welcome to Telvora"),
                          codename + QStringLiteral(", you will now to taken to your control center.") + CrLf + CrLf
                              + QStringLiteral("We hope you enjoy your time while working with us."),
                          WaitingBoxMode);
    const bool saved = NewCareer::startNewCareer(codename.trimmed(), location.trimmed(), email.trimmed());
    openCareerWindows(saved);
    desktop().openNewsView(QStringLiteral("Welcome to Telvora"), NewCareer::welcomeLetterText());
    TargetGeneration::postOnHackerBoard();
    TargetGeneration::postOnNewsBoard();
    TargetGeneration::postOnNewsBoard();
    playGameMusic();
    return true;
}

bool loadCareer(const QString& fileName)
{
    if (careerRunning())
        return false;
    const QScopedValueRollback<bool> opening(g_opening, true);
    // A refused load leaves everything as it was.
    if (!SavedGame::loadGame(savedFilePath(fileName)))
        return false;
    // The control center fills the noted list from what the load read.
    gameState().dataList.clear();
    openCareerWindows(true);
    playGameMusic();
    return true;
}

void leaveCareer()
{
    if (Settings::saveOnExit()) {
        switch (SavedGame::commitSavedGame()) {
        case FileCommit::Commit::NotWritten:
            desktop().showMessage(QStringLiteral("Error"),
                                  QStringLiteral("Unable to save game, the last saved game is kept."), 0);
            break;
        case FileCommit::Commit::Placed:
            // In place, and finished at the next listing of the careers: never "kept" as it was.
            desktop().showMessage(QStringLiteral("Error"),
                                  QStringLiteral("The game was saved, but the disk did not confirm it."), 0);
            break;
        case FileCommit::Commit::Written:
            break;
        }
    }
    desktop().mainMenu().restoreMainMenu();
}

bool deleteCareer(const QString& fileName)
{
    if (careerRunning())
        return false;
    for (const QString& file : SavedFolder::careerFiles(fileName))
        Folders::deleteFile(file);
    return true;
}

SavedGame::AgentSummary previewCareer(const QString& fileName)
{
    return SavedGame::readAgentSummary(savedFilePath(fileName));
}

QList<CareerScore> topScores(const QStringList& savedGames)
{
    constexpr int Listed = 9;
    QList<CareerScore> scores;
    for (const QString& file : savedGames.mid(0, Listed)) {
        const SavedGame::AgentSummary summary = previewCareer(file);
        qsizetype at = scores.size();
        for (qsizetype row = 0; row < scores.size(); ++row) {
            if (scores[row].cash < summary.cash) {
                at = row;
                break;
            }
        }
        scores.insert(at, CareerScore{summary.codename, summary.cash});
    }
    return scores;
}

} // namespace Career
