#pragma once
// A career's life in one place: its start from the sign-up, its load from a saved game, its end
// when the agent leaves, its deletion, the load box's preview of a saved game and the scores list.
// A career runs from its start or load until its control center has closed (the agent left or was
// caught); while one runs, nothing here starts, loads or deletes a career, so the main menu can
// never replace or remove the running one. Windows ask here; this reaches windows only through the
// desktop (core/Desktop.h).

#include "persist/SavedGame.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Career {

// True while a career runs: from the moment its start or load begins until its control center
// has closed.
bool careerRunning();

// The sign-up of these fields, as typed: the checks (a refusal is told in a message box), the two
// welcome letters, the new career put into GameState and saved, its control center opened with the
// main menu out of the way, the welcome letter in a news viewer, the first board posts and the
// in-game music. False when the career did not start (refused, or a career is running).
bool startCareer(const QString& codename, const QString& location, const QString& email);

// Loads the career of a saved game of the saved folder (its file name there) and opens its
// control center with the main menu out of the way. False when nothing was loaded (the file was
// refused, or a career is running); the game is then as it was.
bool loadCareer(const QString& fileName);

// What leaving asks of the rules before the control center closes its tool windows and itself:
// the career is saved when "SaveOnExit" is on (a save that fails is told in a message box), and the
// main menu comes back.
void leaveCareer();

// Deletes the career of a saved game of the saved folder (its file name there): the saved game,
// and the mask file and ledger named after its whole codename; missing files are skipped. False,
// deleting nothing, while a career runs.
bool deleteCareer(const QString& fileName);

// The agent and cash of a saved game of the saved folder, as the load box previews them. Read
// into a record of its own: the running career is never touched.
SavedGame::AgentSummary previewCareer(const QString& fileName);

struct CareerScore {
    QString codename;
    qint32 cash = 0;
};
// The scores list from the saved games named (file names in the saved folder, in the order of the
// folder's list): the first nine are read, and listed by cash from the highest; equal amounts keep
// the list's order. A file that cannot be read scores 0 with an empty name.
QList<CareerScore> topScores(const QStringList& savedGames);

} // namespace Career
