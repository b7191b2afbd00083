// Board posts: a time stamp and a template naming freshly generated servers.

#include "world/TargetGeneration.h"

#include "core/GameState.h"
#include "core/Random.h"
#include "world/BoardLists.h"

namespace TargetGeneration {

namespace {

// "Day 3 (4 PM)": day and hour of the game clock, no minutes.
QString postStamp()
{
    // The hour goes in as the clock holds it, with no padding, and AM or PM comes from the
    // afternoon flag alone; both post functions read the stamp before generating the body.
    const GameClockRecord& clock = gameState().gameClock;
    return QStringLiteral("Day %1 (%2 %3)")
        .arg(clock.day)
        .arg(clock.hour)
        .arg(clock.afternoon ? QStringLiteral("PM") : QStringLiteral("AM"));
}

// A fake server error page; the generated address is the only part that varies, and selectors of
// both boards return it.
QString error404Page(const QString& address)
{
    return QStringLiteral("<HTML><TITLE></TITLE>Error 404</Title><B>Error 404</B><BR><BR>The Requested Page "
                          "could not be found on this server. Contact your administrator at ")
           + address + QStringLiteral(" if you need any help.</html>");
}

// Same shape as error404Page with the 304 wording; again only the address varies.
QString error304Page(const QString& address)
{
    return QStringLiteral("<HTML><TITLE></TITLE>Error 304</Title><B>Error 304</B><BR><BR>304 Not Modified: "
                          "Contact admin at ")
           + address + QStringLiteral("</html>");
}

// A mail sent by hand through a server's mail port; the exchange runs on right after the address.
QString mailTranscript(const QString& address)
{
    // Each % marks a line break of the transcript and is kept as a mark here; the news viewer runs
    // the body through TextMarks::expandBreaks when it shows a post.
    return QStringLiteral("telnet mail.grayhollow.net 25%Trying... connected to mailserver @ ") + address
           + QStringLiteral("helo grayhollow.net%rcpt to: vex@grayhollow.net%mail from: quill@grayhollow.net"
                            "%data%keys inside%.%+OK MAIL SENT");
}

// The body of news selector s; empty when the selector posts nothing. Servers are generated in
// the order their addresses appear.
QString newsPostBody(int s)
{
    // Each call of one() generates another server, so a case generates as many servers as
    // addresses it shows; case 15 never calls it and so generates none.
    auto one = [] { return generateServer(); };
    switch (s) {
    case 2:
        return QStringLiteral("ADVERTISEMENT from ") + one()
               + QStringLiteral(" - Are you feeling not quite right? Our employees will make you feel right.");
    case 3:
        return QStringLiteral("News Server Challenge...%%You find - you keep! 1 Server available!%%") + one();
    case 4:
        return QStringLiteral("ADVERTISEMENT from ") + one()
               + QStringLiteral(
                   " - Bored? Why not have a game at our casino. REAL Money, REAL Prizes, no more rubbish.");
    case 5:
        return QStringLiteral("ADVERTISEMENT from ") + one() + QStringLiteral(" - Error... Transmission cut off..");
    case 6:
        return QStringLiteral("ADVERTISEMENT from ") + one()
               + QStringLiteral(" - Need help with your computer? Maybe we can help.");
    case 7:
        return QStringLiteral("ADVERTISEMENT from ") + one()
               + QStringLiteral(" - We specialize in binary file editing. If you have a file you want modified just "
                                "contact one of our agents.");
    case 8:
        return QStringLiteral("Post from ") + one()
               + QStringLiteral(" - Closed Source software is dying and fast. Support our open source database by "
                                "signing our petition!");
    case 9:
        return QStringLiteral("Post from ") + one() + QStringLiteral(" - SERVER ERROR - IGNORE THIS MESSAGE...");
    case 10:
        return QStringLiteral("Hackers have penetrated our system at ") + one()
               + QStringLiteral(" We are worried we could loose our money, any help would be appreciated.");
    // The operands of + are not sequenced, so both servers are generated into locals first, which
    // makes the first address shown the first one generated; cases 19 and 22 do the same.
    case 11: {
        const QString first = one();
        const QString second = one();
        return QStringLiteral("Random Server Announcement - If you are bored check out our two random servers this "
                              "time around. They are...%")
               + first + QStringLiteral("%") + second;
    }
    case 12:
        return QStringLiteral("Message from ") + one()
               + QStringLiteral(" - Anyone reading this news?%%I am bored so I decided to post something.");
    case 13:
        return one()
               + QStringLiteral(" have been found guilty of stealing sensitive materials off major organisations.%%"
                                "Feel to steal from them.");
    case 14:
        return QStringLiteral("Zaruvav Odadazi Agents check out this server:%%") + one();
    case 15:
        // Generates no server: the text after the break is fixed.
        return QStringLiteral("Crack into our server and steal our money. Ok now that we have your attention we will "
                              "give you the IP address of our competitor.%%0.0.0");
    // Five selectors share the 404 page and two more share the 304 page below, so seven selectors
    // lead to a fake error page.
    case 16:
    case 33:
    case 34:
    case 36:
    case 38:
        return error404Page(one());
    case 17:
        return QStringLiteral("We (") + one()
               + QStringLiteral(") are working on a major project and are excited at the massive market possibilities. "
                                "Keep a watch for any future news from us.");
    case 18:
        return QStringLiteral("InterNIC Report: New IP Address Listed%%") + one();
    case 19: {
        const QString first = one();
        const QString second = one();
        return QStringLiteral("InterNIC Report: 2 New IP Address's available%%") + first + QStringLiteral("%") + second;
    }
    case 20:
        return QStringLiteral("Zaruvav Odadazi Bonus - We have a server for you if you need one check out ") + one();
    case 21:
        return QStringLiteral("Sub6 Keylogger report from ") + one()
               + QStringLiteral("%%username: sucns%password: ******%%oksowhatuous%4:15PM%thanks%%4:18PM");
    // The first address is the one the note is addressed to and the second is where help is asked
    // for; both are generated before the text is joined.
    case 22: {
        const QString first = one();
        const QString second = one();
        return QStringLiteral("URGENT NOTE TO ") + first + QStringLiteral("%%I need your help at ") + second
               + QStringLiteral("%%You should know what to do. Everyone else please ignore this message.");
    }
    case 23:
        return one()
               + QStringLiteral(
                   " ADVERTISEMENT: Watch out for products from our company to be released soon. They will "
                   "change the world.");
    case 24:
        return QStringLiteral("Wargames challenge - win big! We are at ") + one();
    case 25:
        return QStringLiteral("Attention all hackers! We have knowledge that this bank - ") + one()
               + QStringLiteral(
                   " contains large amounts of money. Be quick - as this message was sent to other hackers "
                   "as well. First come first served.");
    case 26:
        return QStringLiteral("This is a test - If you can hack into us you can keep what money you find! Find us at ")
               + one();
    case 27:
        return QStringLiteral("Tired of low interest rates? come to ") + one()
               + QStringLiteral(" and find ridiculously high interest rates.");
    case 28:
        return QStringLiteral("Dont eat beef - eat deer. Brought to you by ") + one();
    case 29:
        return QStringLiteral("If you know who hacked us - let us know at ") + one();
    case 30:
        return QStringLiteral("Don 't eat crap - eat real pies. Brought to you by ") + one();
    case 31:
        return QStringLiteral("Please do not ingnore this plea - help us find who hacked us at ") + one();
    case 32:
        return QStringLiteral("Don 't do drugs! Brought to you by ") + one();
    case 35:
    case 37:
        return error304Page(one());
    // Any selector without a case, such as 1 or 39, leaves the body empty, and postOnNewsBoard
    // then posts nothing.
    default:
        return {};
    }
}

// The body of hacker selector s; empty when the selector posts nothing.
QString hackerPostBody(int s)
{
    // Same one() helper as in newsPostBody: one call, one new server.
    auto one = [] { return generateServer(); };
    switch (s) {
    case 1:
        return QStringLiteral("Hacker Challenge%%Show them we can defeat their *LAME* security%%They are at ") + one();
    case 2:
        // Same wording as news selector 13, so either board can carry this post.
        return one()
               + QStringLiteral(" have been found guilty of stealing sensitive materials off major organisations.%%"
                                "Feel to steal from them.");
    // Servers go into locals first for the same sequencing reason as news selector 11; selector 9
    // follows the same pattern.
    case 3: {
        const QString first = one();
        const QString second = one();
        return QStringLiteral("Wargames Challenge...%%You find - you keep! 2 Servers available!%%") + first
               + QStringLiteral("%") + second;
    }
    case 4:
        return QStringLiteral("Can some check if my computer is secure so hackers can't get in?%%") + one();
    case 5:
        return QStringLiteral("Is my PC secure? I think it is - see if you can take my files and crack my password "
                              "before I trace you at ")
               + one();
    case 6:
        // The hand-typed mail transcript, with the generated address spliced in after the
        // connection line.
        return mailTranscript(one());
    case 7:
        return QStringLiteral("Try and crack this beast.%%") + one();
    case 8:
        return QStringLiteral("If you can crack this - you may just be |337%%") + one();
    case 9: {
        const QString first = one();
        const QString second = one();
        return QStringLiteral("Hackers Unite%%Take down these servers - they deserve it...%") + first
               + QStringLiteral("%") + second;
    }
    case 10:
        return QStringLiteral("Server Security Check - See how secure we really are.%%You can find us at ") + one();
    case 11:
        return QStringLiteral("STOP TARGETING US!%%Why are we under attack be hackers. We have not done anything, "
                              "please stop scanning and probing ")
               + one();
    case 12:
        return QStringLiteral("Anyone know what's up with the server ") + one() + QStringLiteral("?");
    case 13:
        return QStringLiteral("Can anyone h4x0r ") + one() + QStringLiteral(" for me?%%I need the password.");
    case 14:
        return QStringLiteral("Who is good enough to get into ") + one()
               + QStringLiteral("%%Not me that's for sure ;)");
    case 15:
        return QStringLiteral("Hacker Random Server Posting%%Try this one...%") + one();
    case 16:
        return QStringLiteral("Some Lame Server for you hackers to try if you are bored: ") + one();
    case 17:
        return QStringLiteral("...[?]..%%Fatal System Error in x&H0080FFFF&%") + one();
    case 18:
        return QStringLiteral("Why do you constantly steal money? Don't you care about the people you are stealing "
                              "from?%%Posted from: ")
               + one();
    case 19:
        return QStringLiteral("Does anyone even visit this server anymore. Seems like its been online forever. Who is "
                              "the administrator anyway?%%Posted from: ")
               + one();
    case 20:
        return QStringLiteral("Server testing...%%Cool posting really works. I feel so lame... ;(%%Posted from: ")
               + one();
    case 21:
        return error404Page(one());
    case 22:
        return error304Page(one());
    // Selectors 1 to 22 all have a case, so only a draw outside that range posts nothing.
    default:
        return {};
    }
}

} // namespace

// Builds one news-board post from the stamp, a space and the body of a randomly drawn selector;
// newsPostBody generates the servers the body names before anything is posted.
void postOnNewsBoard()
{
    const QString stamp = postStamp();
    // The fraction is scaled by 37, shifted by 2 and rounded half to even: 0.5 gives 20.5, which
    // rounds to 20, the bonus server post; 0.25 gives 11.25, rounding to 11, the two-server
    // announcement.
    const int s = roundHalfToEven(randomFraction() * 37 + 2);
    const QString body = newsPostBody(s);
    // An empty body means the selector has no text: no post is added, and no server was generated
    // for it either.
    if (body.isEmpty())
        return;
    // Stamp and body are joined by one space; the news viewer later cuts its heading at the
    // stamp's closing bracket to drop the stamp again.
    BoardLists::addBoardPost(stamp + QStringLiteral(" ") + body, BoardLists::NewsBoard);
}

// Same steps as postOnNewsBoard, for the hacker board and its own selectors.
void postOnHackerBoard()
{
    const QString stamp = postStamp();
    // Scaled by 22 and shifted by 1: a fraction of 0.75 gives 17.5, which rounds half to even to
    // 18, the stolen-money question; 0.1 gives 3.2, rounding to 3, the two-server wargames
    // challenge.
    const int s = roundHalfToEven(randomFraction() * 22 + 1);
    const QString body = hackerPostBody(s);
    // As on the news board, no post is added when the selector has no text.
    if (body.isEmpty())
        return;
    BoardLists::addBoardPost(stamp + QStringLiteral(" ") + body, BoardLists::HackerBoard);
}

} // namespace TargetGeneration
