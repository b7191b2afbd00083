/*
 * Checks a new career's sign-up fields and puts a fresh career into GameState. refusal returns the
 * first reason to turn the fields down, or an empty text when they pass, and refusalText wraps
 * that reason for a message box. Start_New_Career then resets the profile, boards, servers,
 * cracked list, tools, clock and data lists and saves. Load_Welcome_Text reads the letter shown
 * afterwards.
 */
#include "career/Bas_New_Career.h"

#include "core/GameState.h"
#include "persist/Bas_Save_Load_1.h"
#include "persist/Bas_Saved_Folder.h"
#include "persist/Bas_Scrambled_Lines.h"
#include "core/ProgramFolder.h"
#include "core/TextFile.h"
#include "world/Bas_Servers.h"
#include "world/Bas_Target_Generation.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>

namespace Bas_New_Career {

namespace {

const QString CrLf = QStringLiteral("\r\n");

} // namespace

QString defaultEmail()
{
    return QStringLiteral("agent@telvora-mail.net");
}

// True when any character of the text appears in Forbidden; an empty text gives false.
bool Has_Bad_Char(const QString& text)
{
    static const QString Forbidden = QStringLiteral("/\\:|<>?*\"");
    for (const QChar c : text) {
        if (Forbidden.contains(c))
            return true;
    }
    return false;
}

bool fileNameAllowed(const QString& codename)
{
    // The same rule the saves and the loads of a career hold its codename to.
    return !Has_Bad_Char(codename) && Bas_Saved_Folder::codenameAllowed(codename);
}

// Writes the text as the value of one scrambled "agent:" line and reads it back with the line
// reader and decoder. It holds only when the key is found, nothing follows that one line, and the
// value read as Latin-1 equals the text, so a field that would not come back unchanged is refused.
bool survivesSaving(const QString& text)
{
    using namespace Qt::StringLiterals;
    Bas_Scrambled_Lines::ScrambledText line;
    line.line("agent:"_L1, text);
    QByteArray bytes = line.bytes();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TextFile::LineReader reader(&buffer);
    QByteArray plain;
    Bas_Scrambled_Lines::decodeInto(Bas_Scrambled_Lines::trimSpaces(reader.readLineView()), plain);
    QByteArrayView value;
    return Bas_Scrambled_Lines::take(plain, "agent:"_L1, value) && reader.atEnd()
           && QString::fromLatin1(value) == text;
}

// Fields are checked trimmed, in the order location, codename, email, and only the first failure
// is returned. The length check runs only when the codename has no forbidden character, so a
// too-long "a/b..." is told it has an invalid character.
QString refusal(const QString& codename, const QString& location, const QString& email)
{
    const QString agent = codename.trimmed();
    const QString place = location.trimmed();
    const QString contact = email.trimmed();
    if (place.isEmpty() || !survivesSaving(place))
        return QStringLiteral("Location field invalid or empty.");
    if (agent.isEmpty() || !survivesSaving(agent))
        return QStringLiteral("Codename field invalid or empty.");
    if (contact.isEmpty() || !survivesSaving(contact))
        return QStringLiteral("Email contact field invalid or empty.");
    if (!Has_Bad_Char(codename) && Bas_Saved_Folder::codenameTooLong(agent))
        return QStringLiteral("Your codename is too long.");
    if (Has_Bad_Char(codename) || !fileNameAllowed(agent))
        return QStringLiteral("Your codename contains an invalid character.");
    // A new career never replaces a saved one: the player deletes the old career first.
    if (QFileInfo::exists(Bas_Saved_Folder::saveFolder() + QLatin1Char('/') + agent + QStringLiteral(".tvr")))
        return QStringLiteral("A career with this codename already exists.");
    return {};
}

QString refusalText(const QString& reason)
{
    return reason + CrLf + CrLf + QStringLiteral("Please make the necessary changes, and resubmit your signup request.");
}

QString Load_Welcome_Text()
{
    QStringList lines;
    // A missing or unreadable file gives an empty letter; otherwise each line is trimmed and ended
    // with CrLf.
    if (!TextFile::readLines(ProgramFolder::programPath(QStringLiteral("\\id\\x-10.imz")), lines))
        return {};
    QString text;
    for (const QString& line : lines)
        text += line.trimmed() + CrLf;
    return text;
}

// The fields are stored as given, so callers trim them first; the score starts at 2000 and
// cpuspeed at 100.
bool Start_New_Career(const QString& agent, const QString& location, const QString& email)
{
    GameState& game = Game();
    AgentProfileRecord& profile = game.AgentProfile;
    profile.agent = agent;
    profile.location = location;
    profile.email = email;
    profile.score = 2000;
    profile.cpuspeed = 100;
    profile.owned = 0;

    Bas_Servers::Clear_Boards();
    Bas_Target_Generation::Clear_Server_Table();

    for (ServerRecord& entry : game.CrackedList)
        entry = ServerRecord();
    game.crackedcount = 0;

    QCoreApplication::processEvents();

    Bas_Servers::Seed_Chat_Users();
    Bas_Servers::Refresh_Market_Files();

    OwnedToolsRecord& tools = game.OwnedTools;
    tools = OwnedToolsRecord();
    tools.passCracker = true;
    tools.basicLookup = true;
    tools.shops = true;
    tools.hackerServer = true;
    tools.newsServer = true;

    game.GameClock.timeday = 1;
    game.GameClock.timehour = 12;
    game.GameClock.timeminute = 0;
    game.GameClock.timepm = true;

    game.DataList.clear();
    game.LoadedDataList.clear();

    // The new career stays in GameState even when this save fails; the caller only receives the
    // result.
    return Bas_Save_Load_1::Save_Game();
}

} // namespace Bas_New_Career
