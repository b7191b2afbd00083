// The chat window driven as a player does: typing, sending with ENTER, the partner's answer after
// its pause (the pause's tick called directly), the conversation's eleven lines.

#include "core/Random.h"
#include "market/chatWindow.h"
#include "shell/appDesktop.h"
#include "support/toolWindowFixture.h"
#include "ui/pictureButton.h"
#include "world/BoardLists.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>

namespace {

using Chat = ToolWindowFixture;

ChatWindow* chatWith(const QString& talker)
{
    ChatWindow* chat = openChat(talker);
    chat->lineBox->setFocus();
    return chat;
}

// Types a line into the chat and sends it with ENTER.
void send(ChatWindow* chat, const QString& text)
{
    QTest::keyClicks(chat->lineBox, text);
    QTest::keyClick(chat->lineBox, Qt::Key_Return);
}

QString lastLine(const ChatWindow* chat)
{
    return chat->conversationList->count() ? chat->conversationList->item(chat->conversationList->count() - 1)->text()
                                           : QString();
}

} // namespace

TEST_F(Chat, TitleNamesThePartner)
{
    ChatWindow* chat = chatWith(QStringLiteral("d@rkfiber"));
    EXPECT_EQ(chat->titleLabel->text(), QStringLiteral("Chat - d@rkfiber"));
    EXPECT_EQ(chat->windowTitle(), QStringLiteral("Chat - d@rkfiber"));
}

TEST_F(Chat, ConversationKeepsTheLastElevenLines)
{
    ChatWindow* chat = chatWith(QStringLiteral("root"));
    QStringList added;
    for (int i = 1; i <= 12; ++i) {
        chat->addLine(QStringLiteral("line %1").arg(i));
        added << QStringLiteral("line %1").arg(i);
    }
    EXPECT_EQ(rows(chat->conversationList), added.mid(1));
}

TEST_F(Chat, EntryLineStopsAtTwentySixCharacters)
{
    ChatWindow* chat = chatWith(QStringLiteral("root"));
    QTest::keyClicks(chat->lineBox, QStringLiteral("abcdefghijklmnopqrstuvwxyz0123"));
    EXPECT_EQ(chat->lineBox->text(), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
}

TEST_F(Chat, SentLineIsEchoedAndAnsweredAfterThePause)
{
    game.agentProfile.codename = QStringLiteral("Nightjar");
    game.agentProfile.cash = 1234;
    ChatWindow* chat = chatWith(QStringLiteral("root"));
    // The pick among the greetings, then the pause.
    queueRandomDraws({0.0, 0.999999});
    send(chat, QStringLiteral("  hello there "));
    EXPECT_EQ(rows(chat->conversationList), QStringList{QStringLiteral("Nightjar: hello there")});
    EXPECT_TRUE(chat->lineBox->text().isEmpty());
    ASSERT_TRUE(chat->replyTimer->isActive());
    EXPECT_EQ(chat->replyTimer->interval(), 4000);
    chat->deliverReply();
    EXPECT_EQ(lastLine(chat), QStringLiteral("root: yo. who let you in here?"));
    EXPECT_FALSE(chat->replyTimer->isActive());
    EXPECT_EQ(game.agentProfile.cash, 1234);

    // Two lines before the first answer: both are answered, one pause after the other.
    queueRandomDraws({0.0, 0.0, 0.5, 0.5});
    send(chat, QStringLiteral("whatever"));
    send(chat, QStringLiteral("ok"));
    EXPECT_EQ(chat->replyTimer->interval(), 1000);
    chat->deliverReply();
    EXPECT_EQ(lastLine(chat), QStringLiteral("root: lol"));
    ASSERT_TRUE(chat->replyTimer->isActive());
    chat->deliverReply();
    EXPECT_EQ(chat->conversationList->count(), 6);
    EXPECT_FALSE(chat->replyTimer->isActive());
}

TEST_F(Chat, BlankEntrySendsNothing)
{
    ChatWindow* chat = chatWith(QStringLiteral("root"));
    send(chat, QStringLiteral("    "));
    EXPECT_EQ(chat->conversationList->count(), 0);
    EXPECT_FALSE(chat->replyTimer->isActive());
}

TEST_F(Chat, WindowClosedBeforeTheAnswerGetsNone)
{
    ChatWindow* chat = chatWith(QStringLiteral("root"));
    send(chat, QStringLiteral("anyone here?"));
    chat->close();
    EXPECT_FALSE(chat->replyTimer->isActive());
    chat->deliverReply();
    EXPECT_EQ(chat->conversationList->count(), 1);
}

TEST_F(Chat, AnswersReactToWhatTheAgentSaid)
{
    const QStringList all = ChatWindow::allReplies();
    EXPECT_GE(all.size(), 30);
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
    const std::pair<const char*, const char*> cases[] = {
        {"Hey man", "yo. who let you in here?"},
        {"need some CASH", "cash talks. how much are we talking?"},
        {"can you help", "help? read the hacker board, noob"},
        {"try 10.4.22.7", "that box? been there. the admin sleeps at night"},
        {"what's up", "lol"},
        {"they", "lol"}, // a greeting only as a word of its own
    };
    for (const auto& [line, reply] : cases) {
        queueRandomDraws({0.0});
        EXPECT_EQ(ChatWindow::chooseReply(QLatin1String(line)), QLatin1String(reply)) << line;
    }
    queueRandomDraws({0.999999});
    EXPECT_EQ(ChatWindow::chooseReply(QStringLiteral("anything")), all.last());
}

TEST_F(Chat, EveryChosenNicknameOpensAWindowOfItsOwn)
{
    AppDesktop::instance().openChatWindow(QStringLiteral("root"));
    AppDesktop::instance().openChatWindow(QStringLiteral("root"));
    const QList<ToolWindow*> open = openToolWindows(QStringLiteral("xChat"));
    ASSERT_EQ(open.size(), 2);
    for (ToolWindow* window : open)
        EXPECT_EQ(qobject_cast<ChatWindow*>(window)->partnerNickname, QStringLiteral("root"));
    EXPECT_NE(open[0]->slotNumber, open[1]->slotNumber);

    // They close themselves once every tool window must go.
    game.closingAllTools = true;
    for (ToolWindow* window : open) {
        window->closeAllWatchTick();
        EXPECT_FALSE(window->isOpen());
    }
}

TEST_F(Chat, PressingOnTheConversationGivesTheEntryLineTheFocus)
{
    ChatWindow* chat = chatWith(QStringLiteral("root"));
    chat->activateWindow();
    chat->conversationList->setFocus();
    QTest::mousePress(chat->conversationList->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(chat->conversationList->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(chat->focusWidget(), chat->lineBox);
}

// Every answer, beside the widest nickname of the chat board, is shown whole: rows broken at
// spaces that each fit the conversation as the list lays it out, none cut with "...".
TEST_F(Chat, EveryAnswerShowsWholeBesideTheWidestNickname)
{
    ChatWindow* chat = chatWith(QStringLiteral("root"));
    QListWidget* list = chat->conversationList;
    const QFontMetrics metrics(list->font());
    QString widest;
    for (int k = 1; k <= BoardLists::NicknameCount; ++k) {
        const QString nickname = BoardLists::nicknameEntry(k);
        if (metrics.horizontalAdvance(nickname) > metrics.horizontalAdvance(widest))
            widest = nickname;
    }
    // The text of a row stands inside a margin on either side of its rectangle.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    auto rowsFit = [&](const QString& what) {
        for (int i = 0; i < list->count(); ++i) {
            const QRect shown = list->visualItemRect(list->item(i)).intersected(list->viewport()->rect());
            const int room = shown.width() - 2 * margin;
            EXPECT_LE(metrics.horizontalAdvance(list->item(i)->text()), room) << what.toStdString();
        }
    };

    const QString agent = QStringLiteral("Averyveryveryverylongcodenamewithnospacesatall");
    QStringList all = ChatWindow::allReplies();
    all << QStringLiteral("hello"); // the agent's own line under a codename wider than a row
    for (const QString& reply : all) {
        const QString line = (reply == QLatin1String("hello") ? agent : widest) + QStringLiteral(": ") + reply;
        list->clear();
        chat->addLine(line);
        rowsFit(line);
        QStringList shown = rows(list);
        EXPECT_EQ(shown.join(QLatin1Char(' ')).remove(QLatin1Char(' ')), QString(line).remove(QLatin1Char(' ')))
            << line.toStdString();
    }

    // A full conversation of long answers: eleven rows, the oldest gone, each row whole in the
    // list as it then lays them out.
    list->clear();
    for (const QString& reply : ChatWindow::allReplies())
        chat->addLine(widest + QStringLiteral(": ") + reply);
    EXPECT_EQ(list->count(), 11);
    rowsFit(QStringLiteral("full conversation"));
    EXPECT_TRUE(rows(list).last().endsWith(ChatWindow::allReplies().last().section(QLatin1Char(' '), -1)));
}

// SEND is the window's default button: ENTER sends from the conversation list as from the entry
// line.
TEST_F(Chat, EnterSendsAlsoFromTheConversation)
{
    game.agentProfile.codename = QStringLiteral("Nyx");
    ChatWindow* chat = chatWith(QStringLiteral("root"));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        chat->conversationList->clear();
        QTest::keyClicks(chat->lineBox, QStringLiteral("anyone here"));
        chat->conversationList->setFocus();
        QTest::keyClick(chat->conversationList, key);
        EXPECT_EQ(rows(chat->conversationList), QStringList{QStringLiteral("Nyx: anyone here")}) << key;
        EXPECT_TRUE(chat->lineBox->text().isEmpty());
        EXPECT_TRUE(chat->replyTimer->isActive());
    }
}

// A line exactly as wide as a row fills that one row; one character more goes on to a second row,
// at its last space, or in a word wider than a row after the last character that fits. The list is
// made as wide as the line needs, so the edge is met to the pixel.
TEST_F(Chat, LineAsWideAsARowFillsItToThePixel)
{
    ChatWindow* chat = chatWith(QStringLiteral("root"));
    QListWidget* list = chat->conversationList;
    const QFontMetrics metrics(list->font());
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const struct {
        QString line;
        QStringList oneMore; // the rows of the line with one character more
    } cases[] = {
        {QStringLiteral("root: cash talks"), {QStringLiteral("root: cash"), QStringLiteral("talksx")}},
        {QStringLiteral("root:cashtalks"), {QStringLiteral("root:cashtalks"), QStringLiteral("x")}},
    };
    for (const auto& c : cases) {
        const int width = metrics.horizontalAdvance(c.line);
        list->resize(list->width() - chat->rowWidth() + width, list->height());
        ASSERT_EQ(chat->rowWidth(), width) << qPrintable(c.line);
        list->clear();
        chat->addLine(c.line);
        EXPECT_EQ(rows(list), QStringList{c.line});
        // The row as the list lays it out has the room for it.
        EXPECT_LE(width, list->visualItemRect(list->item(0)).width() - 2 * margin) << qPrintable(c.line);
        list->clear();
        chat->addLine(c.line + QLatin1Char('x'));
        EXPECT_EQ(rows(list), c.oneMore) << qPrintable(c.line);
    }
}
