#include "career/Bas_Career.h"

#include "career/Bas_New_Career.h"
#include "core/Folders.h"
#include "persist/FileCommit.h"
#include "core/Bas_Settings.h"
#include "core/Desktop.h"
#include "core/GameState.h"
#include "persist/Bas_Saved_Folder.h"
#include "sound/Bas_Sound.h"
#include "world/Bas_Target_Generation.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

namespace Bas_Career {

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
        desktop().traceDisplay().Show_Notice(Bas_Save_Load_1::saveFailedNotice());
    // A career that ended while the control center opened has already brought the menu back.
    if (desktop().controlCenterOpen())
        desktop().mainMenu().hideMainMenu();
    desktop().controlCenter().Set_Stats();
}

void playGameMusic()
{
    if (Bas_Settings::PlayMusic()) {
        Bas_Sound::Stop_Music();
        Bas_Sound::Play_Midi(GameMusic);
    }
}

QString savedFilePath(const QString& fileName)
{
    return Bas_Saved_Folder::saveFolder() + QLatin1Char('/') + fileName;
}

} // namespace

bool Career_Running()
{
    return g_opening || desktop().controlCenterOpen();
}

bool Start_Career(const QString& codename, const QString& location, const QString& email)
{
    // A second submit while the welcome letters wait finds this start under way.
    if (Career_Running())
        return false;
    const QScopedValueRollback<bool> opening(g_opening, true);
    const QString reason = Bas_New_Career::refusal(codename, location, email);
    if (!reason.isEmpty()) {
        desktop().Show_Message(QStringLiteral("Telvora response..."), Bas_New_Career::refusalText(reason), 0);
        return false;
    }
    desktop().Show_Message(QStringLiteral("Welcome to Telvora"),
                           QStringLiteral("Congratulations ") + codename + CrLf + CrLf
                               + QStringLiteral("You have been accepted as a new agent to work for the Telvora "
                                                "Digital Agency. [TDA]"),
                           WaitingBoxMode);
    desktop().Show_Message(QStringLiteral("Welcome to Telvora"),
                           codename + QStringLiteral(", you will now to taken to your control center.") + CrLf + CrLf
                               + QStringLiteral("We hope you enjoy your time while working with us."),
                           WaitingBoxMode);
    const bool saved = Bas_New_Career::Start_New_Career(codename.trimmed(), location.trimmed(), email.trimmed());
    openCareerWindows(saved);
    desktop().openNewsView(QStringLiteral("Welcome to Telvora"), Bas_New_Career::Load_Welcome_Text());
    Bas_Target_Generation::Post_Hacker();
    Bas_Target_Generation::Post_News();
    Bas_Target_Generation::Post_News();
    playGameMusic();
    return true;
}

bool Load_Career(const QString& fileName)
{
    if (Career_Running())
        return false;
    const QScopedValueRollback<bool> opening(g_opening, true);
    // A refused load leaves everything as it was.
    if (!Bas_Save_Load_1::Load_Game(savedFilePath(fileName)))
        return false;
    // The control center fills the noted list from what the load read.
    Game().DataList.clear();
    openCareerWindows(true);
    playGameMusic();
    return true;
}

void Leave_Career()
{
    if (Bas_Settings::SaveOnExit()) {
        switch (Bas_Save_Load_1::Save_Game_Commit()) {
        case FileCommit::Commit::NotWritten:
            desktop().Show_Message(QStringLiteral("Error"),
                                   QStringLiteral("Unable to save game, the last saved game is kept."), 0);
            break;
        case FileCommit::Commit::Placed:
            // In place, and finished at the next listing of the careers: never "kept" as it was.
            desktop().Show_Message(QStringLiteral("Error"),
                                   QStringLiteral("The game was saved, but the disk did not confirm it."), 0);
            break;
        case FileCommit::Commit::Written:
            break;
        }
    }
    desktop().mainMenu().restoreMainMenu();
}

bool Delete_Career(const QString& fileName)
{
    if (Career_Running())
        return false;
    for (const QString& file : Bas_Saved_Folder::careerFiles(fileName))
        Folders::deleteFile(file);
    return true;
}

Bas_Save_Load_1::AgentSummary Preview_Career(const QString& fileName)
{
    return Bas_Save_Load_1::Read_Agent_Summary(savedFilePath(fileName));
}

QList<CareerScore> Top_Scores(const QStringList& savedGames)
{
    constexpr int Listed = 9;
    QList<CareerScore> scores;
    for (const QString& file : savedGames.mid(0, Listed)) {
        const Bas_Save_Load_1::AgentSummary summary = Preview_Career(file);
        qsizetype at = scores.size();
        for (qsizetype row = 0; row < scores.size(); ++row) {
            if (scores[row].cash < summary.score) {
                at = row;
                break;
            }
        }
        scores.insert(at, CareerScore{summary.agent, summary.score});
    }
    return scores;
}

} // namespace Bas_Career
