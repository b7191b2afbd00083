/*
 * Runs one chat conversation window. The player's line is posted under their codename. An answer
 * is chosen for it, from the first topic pattern the line matches or else from general chatter,
 * and is queued. After a random pause it is posted under the partner's nickname. sendLine fills
 * the queue m_pending and starts replyTimer only when the timer is idle; deliverReply posts one
 * answer per timeout and starts the next pause while answers remain. Every posted line goes
 * through addLine, which wraps it with wrapLine to the pixel width from rowWidth and keeps only
 * the newest rows.
 */
#include "market/chatWindow.h"

#include "core/Durations.h"
#include "core/GameState.h"
#include "core/Random.h"
#include "ui/controlTable.h"
#include "ui/pictureButton.h"
#include "ui/windowDrag.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>

using namespace Controls;

namespace {

// Counts rows, not lines: a wrapped line uses one row for each piece. addLine keeps the list at or
// below this by removing the oldest row before each add.
constexpr int ConversationLines = 11;
constexpr int EntryLength = 26;

// The Send label and the send button lie under the conversation, which is built after them.
// clang-format off
const Control<ChatWindow> Layout[] = {
    // name      member                         kind                 left   top width height  font
    {"Label1",   &ChatWindow::sendLabel,        Kind::PictureButton, 2280, 1560,  735,  255, {nullptr, 0, true}, White,
     NoColour, Qt::AlignHCenter, nullptr, "Send", true, NoSink},
    {"Command1", &ChatWindow::sendButton,       Kind::Panel,         3120, 1320,  135,  255},
    {"List1",    &ChatWindow::conversationList, Kind::List,           120,  480, 3495, 2175, {"Verdana", 8.25}, PaleGreen, Black},
    {"txtSend",  &ChatWindow::lineBox,          Kind::TextBox,        120, 2720, 3495,  285, {"Verdana", 8.25, true}, PaleGreen,
     Black},
};
// clang-format on

// Answers to a line that mentions something; the first topic that matches answers.
struct Topic {
    const char* pattern;
    std::initializer_list<const char*> replies;
};

// Order decides the answer: chooseReply stops at the first match, so "hello, need cash" gets a
// greeting and never a money reply.
const Topic Topics[] = {
    {"\\b(hi|hello|hey|yo|sup|hiya|greetings)\\b",
     {"yo. who let you in here?", "hey. keep it short, this line is hot", "sup. you with the agency or what?"}},
    {"(\\$|\\bmoney\\b|\\bcash\\b|\\bpay\\b|\\bpaid\\b|\\bbucks\\b|\\bprice\\b)",
     {"cash talks. how much are we talking?", "no freebies. i got rent like everyone else",
      "money? sell your loot on the dark market like the rest of us"}},
    {"\\b(help|stuck|how)\\b",
     {"help? read the hacker board, noob", "crack it slow, get out fast. that's all the help you get",
      "rtfm. and disconnect before the trace hits zero"}},
    {"\\b\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\b",
     {"that box? been there. the admin sleeps at night", "don't paste addresses in here, the feds read this chan",
      "that ip is hot. watch your trace"}},
};

const char* const Chatter[] = {
    "lol",
    "brb, my proxy just died",
    "you sound like a fed",
    "w00t",
    "whatever man",
    "heard the news board has a fresh bank listed",
    "my cracker does 8 letters before my coffee cools",
    "who taught you to type?",
    "k",
    "the trace on those banks is brutal",
    "upgrade your cpu, grandpa",
    "i got a file you'd kill for. not selling",
    "quiet, someone is sniffing this line",
    "haha nice one",
    "stop spamming",
    "ever cracked a gov box? don't",
    "idle much?",
    "ok and?",
    "l8r, got a server to drain",
    "you're lagging",
    "never heard of you",
    "the market paid me half for a file i sold twice. greedy",
    "true",
    "tell that to the agency",
    "my mask file is longer than your career",
    "nice try",
    "i'm on a stolen line, make it quick",
    "ask me again tomorrow",
    "sure, sure",
    "hack the planet",
    "meh",
    "go crack something",
};

} // namespace

ChatWindow::ChatWindow(QWidget* parent)
    : ToolWindow(QLatin1String(Key), parent)
{
    buildControls(this, this, Layout);
    lineBox->setMaxLength(EntryLength);
    // The send button is the window's default button: ENTER anywhere in the window presses it
    // (keyPressEvent), in the entry line as on the conversation.
    connect(sendButton, &QPushButton::clicked, this, &ChatWindow::sendLine);
    connect(sendLabel, &PictureButton::clicked, this, &ChatWindow::sendLine);
    // Pressing on the conversation gives the entry line the focus and drags the window.
    conversationList->viewport()->installEventFilter(this);
    drag()->addHandle(conversationList->viewport());

    replyTimer = new QTimer(this);
    replyTimer->setObjectName(QStringLiteral("replyTimer"));
    // Single-shot, because startReplyPause starts each pause by hand, so answers arrive one per
    // pause rather than on a fixed beat.
    replyTimer->setSingleShot(true);
    connect(replyTimer, &QTimer::timeout, this, &ChatWindow::deliverReply);
}

void ChatWindow::openingSteps()
{
    titleLabel->setText(QStringLiteral("Chat - ") + partnerNickname);
}

void ChatWindow::closingSteps()
{
    // A closed window hears no more answers.
    replyTimer->stop();
    // Emptying the queue means a reopened window never posts answers to lines typed before it
    // closed.
    m_pending.clear();
}

void ChatWindow::windowActivated()
{
    titleLabel->setText(QStringLiteral("Chat - ") + partnerNickname);
    lineBox->setFocus();
    lineBox->setSelection(0, lineBox->text().size());
}

bool ChatWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The press is not consumed here: the event still goes on to ToolWindow's filter.
    if (conversationList && watched == conversationList->viewport() && event->type() == QEvent::MouseButtonPress)
        lineBox->setFocus();
    return ToolWindow::eventFilter(watched, event);
}

void ChatWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Going through click() puts ENTER on the same path as the button's clicked signal, and
        // the key is not passed on to ToolWindow.
        sendButton->click();
        return;
    }
    ToolWindow::keyPressEvent(event);
}

int ChatWindow::rowWidth() const
{
    // The list's text stands inside a margin on each side of a row. Eleven rows fit the list's
    // height (its font is sized in pixels), so no scroll bar takes from the width.
    const int margin
        = conversationList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, conversationList) + 1;
    // Example: a contents width of 240 and a focus margin of 2 give 240 - 2*3 = 234. The floor of
    // 1 keeps wrapLine's width positive for a list squeezed to nothing.
    return qMax(conversationList->contentsRect().width() - 2 * margin, 1);
}

QStringList ChatWindow::wrapLine(const QString& line) const
{
    const QFontMetrics metrics(conversationList->font());
    const int width = rowWidth();
    QStringList rows;
    QString row;
    for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = row.isEmpty() ? word : row + QLatin1Char(' ') + word;
        if (metrics.horizontalAdvance(longer) <= width) {
            row = longer;
            continue;
        }
        if (!row.isEmpty())
            rows << row;
        row = word;
        // A word wider than a row is broken where the row ends.
        while (metrics.horizontalAdvance(row) > width) {
            // Starting at one character guarantees progress: even a glyph wider than the row is
            // put out alone instead of looping forever. Example: a 25-character word with room for
            // 10 gives rows of 10 and 10, and the last 5 stay in row for the next words to join.
            int fits = 1;
            while (fits < row.size() && metrics.horizontalAdvance(row.left(fits + 1)) <= width)
                ++fits;
            rows << row.left(fits);
            row = row.mid(fits);
        }
    }
    // An empty or all-space line yields no words, and the empty row pushed here gives addLine one
    // blank row, so the result is never an empty list.
    if (!row.isEmpty() || rows.isEmpty())
        rows << row;
    return rows;
}

void ChatWindow::addLine(const QString& line)
{
    for (const QString& row : wrapLine(line)) {
        // Checked per row: with 11 rows shown, a line that wraps to 3 rows removes the 3 oldest in
        // turn. takeItem hands the item over, hence the delete.
        if (conversationList->count() > ConversationLines - 1)
            delete conversationList->takeItem(0);
        conversationList->addItem(row);
    }
    conversationList->scrollToBottom();
}

void ChatWindow::sendLine()
{
    const QString text = lineBox->text().trimmed();
    if (text.isEmpty())
        return;
    addLine(gameState().agentProfile.codename + QStringLiteral(": ") + text);
    lineBox->clear();
    m_pending << chooseReply(text);
    // A running pause is left alone, so quick lines queue their answers without pushing back the
    // one already due.
    if (!replyTimer->isActive())
        startReplyPause();
}

void ChatWindow::startReplyPause()
{
    const int span = Durations::ChatReplyMaxMs - Durations::ChatReplyMinMs;
    // The pause is Min + floor(f * (span + 1)) for the fraction f from randomFraction, so any f
    // below 1 lands between Min and Max inclusive. Example with Min 1000 and Max 3000: span 2000,
    // and f = 0.5 gives 1000 + 1000 = 2000 ms.
    replyTimer->start(Durations::ChatReplyMinMs + floorToInt(randomFraction() * (span + 1)));
}

void ChatWindow::deliverReply()
{
    replyTimer->stop();
    // A window that is not open gets nothing posted, even when deliverReply is called directly.
    if (m_pending.isEmpty() || !isOpen())
        return;
    addLine(partnerNickname + QStringLiteral(": ") + m_pending.takeFirst());
    if (!m_pending.isEmpty())
        startReplyPause();
}

QString ChatWindow::chooseReply(const QString& line)
{
    for (const Topic& topic : Topics) {
        const QRegularExpression pattern(QLatin1String(topic.pattern), QRegularExpression::CaseInsensitiveOption);
        if (!pattern.match(line).hasMatch())
            continue;
        // Scales the fraction to an index and clamps it, so a fraction of exactly 1 still picks
        // the last reply. With three replies, 0.99 gives floor(2.97) = 2, and 1.0 gives min(3, 2)
        // = 2.
        const int pick = qMin(floorToInt(randomFraction() * int(topic.replies.size())), int(topic.replies.size()) - 1);
        return QLatin1String(topic.replies.begin()[pick]);
    }
    const int count = int(std::size(Chatter));
    return QLatin1String(Chatter[qMin(floorToInt(randomFraction() * count), count - 1)]);
}

QStringList ChatWindow::allReplies()
{
    QStringList replies;
    // Topic answers come first in table order, then the chatter, with duplicates kept.
    for (const Topic& topic : Topics) {
        for (const char* reply : topic.replies)
            replies << QLatin1String(reply);
    }
    for (const char* reply : Chatter)
        replies << QLatin1String(reply);
    return replies;
}

ChatWindow* openChat(const QString& talker)
{
    // Created without a parent, so each call opens a separate window, even for a nickname already
    // being talked to.
    auto* window = new ChatWindow;
    window->partnerNickname = talker;
    window->show();
    return window;
}
