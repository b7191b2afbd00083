/*
 * Checks the sign-up box's fields, builds its refusal message and welcome letter, and resets
 * GameState for a new career. refusal trims each field and runs its checks in a fixed order,
 * returning the first failure's reason. Location, codename and e-mail are each round-tripped
 * through the saved-file encoding by survivesSaving. startNewCareer expects fields that passed
 * refusal, already trimmed. It resets the profile, boards, cracked list, tools, clock and data
 * lists before the first save.
 */
#include "career/NewCareer.h"

#include "core/GameState.h"
#include "core/ProgramFolder.h"
#include "core/TextFile.h"
#include "persist/SavedFolder.h"
#include "persist/SavedGame.h"
#include "persist/ScrambledFile.h"
#include "world/BoardLists.h"
#include "world/TargetGeneration.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>

namespace NewCareer {

namespace {

// Line ending of both the refusal message and the welcome letter.
const QString CrLf = QStringLiteral("\r\n");

} // namespace

QString defaultEmail()
{
    return QStringLiteral("agent@telvora-mail.net");
}

bool hasForbiddenCharacter(const QString& text)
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
    return !hasForbiddenCharacter(codename) && SavedFolder::codenameAllowed(codename);
}

// Encodes the text as a scrambled "agent:" line in memory, then reads it back with the same line
// reader the loads use. It fails when the read-back value differs or the encoding spread over more
// than one line, so the reader is not at its end.
bool survivesSaving(const QString& text)
{
    using namespace Qt::StringLiterals;
    ScrambledFile::ScrambledText line;
    line.line("agent:"_L1, text);
    QByteArray bytes = line.bytes();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TextFile::LineReader reader(&buffer);
    QByteArray plain;
    ScrambledFile::decodeInto(ScrambledFile::trimSpaces(reader.readLineView()), plain);
    QByteArrayView value;
    return ScrambledFile::take(plain, "agent:"_L1, value) && reader.atEnd() && QString::fromLatin1(value) == text;
}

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
    // The length reason is given only when no forbidden character is present; a long codename with
    // a forbidden character gets the invalid-character reason below instead.
    if (!hasForbiddenCharacter(codename) && SavedFolder::codenameTooLong(agent))
        return QStringLiteral("Your codename is too long.");
    if (hasForbiddenCharacter(codename) || !fileNameAllowed(agent))
        return QStringLiteral("Your codename contains an invalid character.");
    // A new career never replaces a saved one: the player deletes the old career first.
    if (QFileInfo::exists(SavedFolder::folderPath() + QLatin1Char('/') + agent + QStringLiteral(".tvr")))
        return QStringLiteral("A career with this codename already exists.");
    return {};
}

QString refusalText(const QString& reason)
{
    return reason + CrLf + CrLf
           + QStringLiteral("Please make the necessary changes, and resubmit your signup request.");
}

QString welcomeLetterText()
{
    QStringList lines;
    // A letter file that cannot be opened gives an empty letter.
    if (!TextFile::readLines(ProgramFolder::programPath(QStringLiteral("\\id\\x-10.imz")), lines))
        return {};
    QString text;
    for (const QString& line : lines)
        text += line.trimmed() + CrLf;
    return text;
}

bool startNewCareer(const QString& agent, const QString& location, const QString& email)
{
    GameState& game = gameState();
    AgentProfileRecord& profile = game.agentProfile;
    profile.codename = agent;
    profile.location = location;
    profile.email = email;
    profile.cash = 2000;
    profile.processorSpeed = 100;
    profile.ownedServers = 0;

    // Boards and the server table are emptied before the chat nicknames are seeded and the market
    // files refreshed, so the new career starts from nothing else's entries.
    BoardLists::clearBoards();
    TargetGeneration::clearServerTable();

    for (ServerRecord& entry : game.crackedList)
        entry = ServerRecord();
    game.crackedCount = 0;

    // Lets the event loop handle queued events between the clearing and the reseeding.
    QCoreApplication::processEvents();

    BoardLists::seedChatNicknames();
    BoardLists::refreshMarketFiles();

    OwnedToolsRecord& tools = game.ownedTools;
    // Every tool is reset to its default first, so only the five set below are owned at the start.
    tools = OwnedToolsRecord();
    tools.passwordCracker = true;
    tools.basicLookup = true;
    tools.shops = true;
    tools.hackerBoard = true;
    tools.newsBoard = true;

    // The clock starts at Day 1, 12:00 PM, so the first minute advanced shows "12:01 PM".
    game.gameClock.day = 1;
    game.gameClock.hour = 12;
    game.gameClock.minute = 0;
    game.gameClock.afternoon = true;

    game.dataList.clear();
    game.loadedDataList.clear();

    // GameState already holds the new career whether or not this save succeeds.
    return SavedGame::saveGame();
}

} // namespace NewCareer
