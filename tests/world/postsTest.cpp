// Board posts: the exact text of every selector, the servers each one creates, and the stamp.

#include "core/Random.h"
#include "support/gameFixture.h"
#include "world/TargetGeneration.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace {

using Posts = GameFixture;

// The error pages carry the admin address as {1}, and several selectors reuse them.
const QString error404Page = QStringLiteral(
    "<HTML><TITLE></TITLE>Error 404</Title><B>Error 404</B><BR><BR>The Requested Page could not be found on "
    "this server. Contact your administrator at {1} if you need any help.</html>");
const QString error304Page = QStringLiteral(
    "<HTML><TITLE></TITLE>Error 304</Title><B>Error 304</B><BR><BR>304 Not Modified: Contact admin at {1}</html>");

// Pairs the selector chosen by the first draw with the exact body it must produce.
struct Template {
    int selector;
    QString body; // {1} and {2}: the first and second generated address
};

// News selectors run from 2 to 38; selector 39 posts nothing. Selectors 16 and 33 to 38 reuse the
// error pages.
const std::vector<Template> NewsTemplates = {
    {2, "ADVERTISEMENT from {1} - Are you feeling not quite right? Our employees will make you feel right."},
    {3, "News Server Challenge...%%You find - you keep! 1 Server available!%%{1}"},
    {4, "ADVERTISEMENT from {1} - Bored? Why not have a game at our casino. REAL Money, REAL Prizes, no more rubbish."},
    {5, "ADVERTISEMENT from {1} - Error... Transmission cut off.."},
    {6, "ADVERTISEMENT from {1} - Need help with your computer? Maybe we can help."},
    {7, "ADVERTISEMENT from {1} - We specialize in binary file editing. If you have a file you want modified just "
        "contact one of our agents."},
    {8, "Post from {1} - Closed Source software is dying and fast. Support our open source database by signing our "
        "petition!"},
    {9, "Post from {1} - SERVER ERROR - IGNORE THIS MESSAGE..."},
    {10, "Hackers have penetrated our system at {1} We are worried we could loose our money, any help would be "
         "appreciated."},
    {11, "Random Server Announcement - If you are bored check out our two random servers this time around. They "
         "are...%{1}%{2}"},
    {12, "Message from {1} - Anyone reading this news?%%I am bored so I decided to post something."},
    {13, "{1} have been found guilty of stealing sensitive materials off major organisations.%%Feel to steal from "
         "them."},
    {14, "Zaruvav Odadazi Agents check out this server:%%{1}"},
    {15, "Crack into our server and steal our money. Ok now that we have your attention we will give you the IP "
         "address of our competitor.%%0.0.0"},
    {16, error404Page},
    {17, "We ({1}) are working on a major project and are excited at the massive market possibilities. Keep a watch "
         "for any future news from us."},
    {18, "InterNIC Report: New IP Address Listed%%{1}"},
    {19, "InterNIC Report: 2 New IP Address's available%%{1}%{2}"},
    {20, "Zaruvav Odadazi Bonus - We have a server for you if you need one check out {1}"},
    {21, "Sub6 Keylogger report from {1}%%username: sucns%password: ******%%oksowhatuous%4:15PM%thanks%%4:18PM"},
    {22, "URGENT NOTE TO {1}%%I need your help at {2}%%You should know what to do. Everyone else please ignore this "
         "message."},
    {23, "{1} ADVERTISEMENT: Watch out for products from our company to be released soon. They will change the "
         "world."},
    {24, "Wargames challenge - win big! We are at {1}"},
    {25, "Attention all hackers! We have knowledge that this bank - {1} contains large amounts of money. Be quick - "
         "as this message was sent to other hackers as well. First come first served."},
    {26, "This is a test - If you can hack into us you can keep what money you find! Find us at {1}"},
    {27, "Tired of low interest rates? come to {1} and find ridiculously high interest rates."},
    {28, "Dont eat beef - eat deer. Brought to you by {1}"},
    {29, "If you know who hacked us - let us know at {1}"},
    {30, "Don 't eat crap - eat real pies. Brought to you by {1}"},
    {31, "Please do not ingnore this plea - help us find who hacked us at {1}"},
    {32, "Don 't do drugs! Brought to you by {1}"},
    {33, error404Page},
    {34, error404Page},
    {35, error304Page},
    {36, error404Page},
    {37, error304Page},
    {38, error404Page},
};

// Hacker selectors run from 1 to 22, leaving out 6, which writes the mail transcript tested on its
// own. Selector 23 posts nothing.
const std::vector<Template> HackerTemplates = {
    {1, "Hacker Challenge%%Show them we can defeat their *LAME* security%%They are at {1}"},
    {2, "{1} have been found guilty of stealing sensitive materials off major organisations.%%Feel to steal from "
        "them."},
    {3, "Wargames Challenge...%%You find - you keep! 2 Servers available!%%{1}%{2}"},
    {4, "Can some check if my computer is secure so hackers can't get in?%%{1}"},
    {5, "Is my PC secure? I think it is - see if you can take my files and crack my password before I trace you at "
        "{1}"},
    {7, "Try and crack this beast.%%{1}"},
    {8, "If you can crack this - you may just be |337%%{1}"},
    {9, "Hackers Unite%%Take down these servers - they deserve it...%{1}%{2}"},
    {10, "Server Security Check - See how secure we really are.%%You can find us at {1}"},
    {11, "STOP TARGETING US!%%Why are we under attack be hackers. We have not done anything, please stop scanning "
         "and probing {1}"},
    {12, "Anyone know what's up with the server {1}?"},
    {13, "Can anyone h4x0r {1} for me?%%I need the password."},
    {14, "Who is good enough to get into {1}%%Not me that's for sure ;)"},
    {15, "Hacker Random Server Posting%%Try this one...%{1}"},
    {16, "Some Lame Server for you hackers to try if you are bored: {1}"},
    {17, "...[?]..%%Fatal System Error in x&H0080FFFF&%{1}"},
    {18, "Why do you constantly steal money? Don't you care about the people you are stealing from?%%Posted from: "
         "{1}"},
    {19, "Does anyone even visit this server anymore. Seems like its been online forever. Who is the administrator "
         "anyway?%%Posted from: {1}"},
    {20, "Server testing...%%Cool posting really works. I feel so lame... ;(%%Posted from: {1}"},
    {21, error404Page},
    {22, error304Page},
};

// The first draw picks the selector; the servers' own draws are left to the generator.
void postNews(int selector)
{
    // (selector − 2)/37 places the draw on the selector's own point: 2 gives 0.0 and 38 gives
    // 36/37. Selector 39 uses 0.99 rather than 37/37.
    queueRandomDraws({selector == 39 ? 0.99 : (selector - 2) / 37.0});
    TargetGeneration::postOnNewsBoard();
}

void postHacker(int selector)
{
    // The same scheme for the hacker board: 1 gives 0.0 and 22 gives 21/22. Selector 23 uses 0.99.
    queueRandomDraws({selector == 23 ? 0.99 : (selector - 1) / 22.0});
    TargetGeneration::postOnHackerBoard();
}

int filledServers()
{
    // A slot whose address is only spaces counts as empty. Slots are numbered from 1 to
    // ServerTableSize.
    int count = 0;
    for (int slot = 1; slot <= ServerTableSize; ++slot)
        count += gameState().serverTable[slot].address.trimmed().isEmpty() ? 0 : 1;
    return count;
}

// The template with its placeholders filled from the servers generated in slots 1 and 2.
QString expected(const QString& body)
{
    // The expected text only holds while the server table is empty beforehand, so the post's
    // servers land in slots 1 and 2. The stamp matches the clock set by setClock.
    QString text = body;
    text.replace(QStringLiteral("{1}"), gameState().serverTable[1].address);
    text.replace(QStringLiteral("{2}"), gameState().serverTable[2].address);
    return QStringLiteral("Day 3 (4 PM) ") + text;
}

int addressCount(const QString& body)
{
    // Counts which of the two placeholders appear, from 0 to 2; this is the number of servers the
    // post must create.
    return (body.contains(QStringLiteral("{1}")) ? 1 : 0) + (body.contains(QStringLiteral("{2}")) ? 1 : 0);
}

void setClock()
{
    // The stamp reads Day 3, 4 PM. StampNames shows that false in the last field gives AM.
    gameState().gameClock = {3, 4, 1, true};
}

} // namespace

TEST_F(Posts, EveryNewsSelectorWritesItsTemplateWithFreshServers)
{
    for (const Template& t : NewsTemplates) {
        SCOPED_TRACE(t.selector);
        // Resetting per selector empties the server table and both boards, so each selector's
        // servers and post are seen alone.
        game.reset();
        setClock();
        postNews(t.selector);
        // Selector 15 writes "0.0.0" and creates no server. Selectors 11 and 19 create two.
        EXPECT_EQ(filledServers(), addressCount(t.body));
        EXPECT_EQ(game.newsBoardPosts[1], expected(t.body));
        EXPECT_TRUE(game.newsBoardPosts[2].isEmpty());
        EXPECT_TRUE(game.hackerBoardPosts[12].isEmpty());
    }
}

TEST_F(Posts, EveryHackerSelectorWritesItsTemplateWithFreshServers)
{
    for (const Template& t : HackerTemplates) {
        SCOPED_TRACE(t.selector);
        game.reset();
        setClock();
        postHacker(t.selector);
        EXPECT_EQ(filledServers(), addressCount(t.body));
        // On an empty hacker list, the first post fills slot 12 from the bottom, and the news list
        // stays empty.
        EXPECT_EQ(game.hackerBoardPosts[12], expected(t.body));
        EXPECT_TRUE(game.hackerBoardPosts[11].isEmpty());
        EXPECT_TRUE(game.newsBoardPosts[1].isEmpty());
    }
}

TEST_F(Posts, MailTranscriptRunsTheExchangeOnRightAfterTheAddress)
{
    setClock();
    // Selector 6 is drawn at (6 − 1)/22.
    postHacker(6);
    ASSERT_EQ(filledServers(), 1);
    const QString ip = game.serverTable[1].address;
    const QString post = game.hackerBoardPosts[12];
    const QStringList lines = post.split(QLatin1Char('%'));
    ASSERT_GE(lines.size(), 7);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Day 3 (4 PM) ")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" 25")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("mailserver @ ") + ip));
    EXPECT_FALSE(lines[1].endsWith(ip)); // the greeting follows without a break
    EXPECT_TRUE(lines.contains(QStringLiteral("data")));
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("."));
    EXPECT_EQ(lines.last(), QStringLiteral("+OK MAIL SENT"));
}

TEST_F(Posts, LastSelectorsPostNothingAndMakeNoServer)
{
    setClock();
    // The 0.99 draws pick selectors 39 and 23, which leave both boards and the server table empty.
    postNews(39);
    postHacker(23);
    EXPECT_EQ(filledServers(), 0);
    for (int slot = 1; slot <= BoardListSize; ++slot) {
        EXPECT_TRUE(game.newsBoardPosts[slot].isEmpty());
        EXPECT_TRUE(game.hackerBoardPosts[slot].isEmpty());
    }
}

TEST_F(Posts, StampNamesTheMorningAndTheDay)
{
    // Day 12 at hour 11 with false in the last field gives "(11 AM)".
    game.gameClock = {12, 11, 1, false};
    postNews(18);
    EXPECT_TRUE(game.newsBoardPosts[1].startsWith(QStringLiteral("Day 12 (11 AM) InterNIC")));
}

TEST_F(Posts, EveryShownAddressIsAServerAfterManyRandomPosts)
{
    copyRealDataFolder();
    game.agentProfile.cash = 2000;
    game.gameClock = {1, 1, 1, true};
    // Forty rounds of unscripted draws post on both boards, using the real word lists and files.
    for (int i = 0; i < 40; ++i) {
        TargetGeneration::postOnNewsBoard();
        TargetGeneration::postOnHackerBoard();
    }
    QStringList posts;
    for (int slot = 1; slot <= BoardListSize; ++slot)
        posts << game.newsBoardPosts[slot] << game.hackerBoardPosts[slot];
    // Matches four dot-separated numbers. Selector 15's three-part "0.0.0" does not match.
    const QRegularExpression address(QStringLiteral("\\d+\\.\\d+\\.\\d+\\.\\d+"));
    for (const QString& post : posts) {
        auto it = address.globalMatch(post);
        while (it.hasNext()) {
            ServerRecord wanted;
            wanted.address = it.next().captured(0);
            // findServer gives 0 when no stored server has the address, so every four-part address
            // still on either list must be in the table.
            EXPECT_NE(game.findServer(wanted), 0) << post.toStdString();
        }
    }
}
