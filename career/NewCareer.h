#pragma once
// The start of a career: the sign-up box's checks, the starting values of GameState and the
// welcome letter.

#include <QString>

namespace NewCareer {

// The sign-up box's e-mail field before the player types (at most 26 characters).
QString defaultEmail();

// True when the text holds one of / \ : | < > ? * or the double quote.
bool hasForbiddenCharacter(const QString& text);
// True when the codename can name a career's files in the saved folder: no forbidden character,
// no control character, not "." or "..", and short enough for the file system to take every file
// of the career, the saves' temporary files and journal included.
bool fileNameAllowed(const QString& codename);
// True when the text, saved in a scrambled line and read back, comes back unchanged.
bool survivesSaving(const QString& text);

// The reason the sign-up of these fields (as typed) is refused, or the empty text when the career
// may start. The checks run in a fixed order; the first that fails gives the reason.
QString refusal(const QString& codename, const QString& location, const QString& email);
// The message box text of a refusal.
QString refusalText(const QString& reason);

// Every line of the welcome letter, trimmed and ended by CR LF; empty when the file is missing.
QString welcomeLetterText();

// Puts a new career into GameState and saves it. The arguments arrive trimmed. False when the
// first save could not be written (the career plays on; the player is told).
bool startNewCareer(const QString& agent, const QString& location, const QString& email);

} // namespace NewCareer
