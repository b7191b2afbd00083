#pragma once
// The saved game: one scrambled ".tvr" file per agent in the "saved" folder.

#include <QString>

namespace Bas_Save_Load_1 {

// The agent's figures as a saved game shows them, before loading it.
struct AgentSummary {
    QString agent;
    QString email;
    qint32 owned = 0;
    QString location;
    qint32 score = 0;
    qint32 cpuspeed = 0;
};

// Writes the agent's .tvr file, then the mask file.
void Save_Game();
// Reads a .tvr file: returns its agent figures and replaces the world tables.
AgentSummary Read_Saved_Game(const QString& path);
// Loads the career of a .tvr file and opens the control center.
void Load_Game(const QString& path);
// The eleven flag characters of the "tools:" line (ten tools, then the afternoon flag).
QString Tools_String();
void Parse_Tools_String(const QString& text);
// Creates the "saved" folder when missing, then saves.
void Recreate_Save_Folder();

} // namespace Bas_Save_Load_1
