// The news viewer: its heading rules, the "%" line breaks, double-clicked addresses going into the
// data list, the help messages, the held scroll arrows and the close-all watch.

#include "ui/pictureButton.h"
#include "world/newsViewer.h"
#include "worldWindows.h"

#include <QLabel>
#include <QTextBlock>

namespace {

using NewsView = WorldWindows;

// Double-clicks the middle of the character at `index` of the viewer's text.
void doubleClickCharacter(NewsViewer* view, int index)
{
    // The cursor rectangles at index and index + 1 mark the character's left and right edges. The
    // point halfway between them, at the line's vertical centre, lies inside the character.
    QTextCursor before(view->textBox->document());
    before.setPosition(index);
    QTextCursor after(view->textBox->document());
    after.setPosition(index + 1);
    const QRect a = view->textBox->cursorRect(before);
    const QRect b = view->textBox->cursorRect(after);
    const QPoint middle((a.x() + b.x()) / 2, a.center().y());
    // A plain click comes first, then a double-click at the same point.
    QTest::mouseClick(view->textBox->viewport(), Qt::LeftButton, {}, middle);
    QTest::mouseDClick(view->textBox->viewport(), Qt::LeftButton, {}, middle);
}

// Double-clicks inside the first occurrence of `word` standing after a space (at its `offset`-th
// character).
void doubleClickWord(NewsViewer* view, const QString& word, int offset = 1)
{
    // The search includes the space before the word, so a match inside a longer word is skipped.
    // Adding 1 steps past the space, and `offset` then picks a character inside the word; the
    // default of 1 is its second character.
    const int at = static_cast<int>(view->textBox->toPlainText().indexOf(QLatin1Char(' ') + word));
    ASSERT_GE(at, 0) << word.toStdString();
    doubleClickCharacter(view, at + 1 + offset);
}

} // namespace

TEST_F(NewsView, HeadingLeavesOutThePostStampAndKeepsOtherHeadings)
{
    // The stamp "Day N (H AM|PM) " is dropped from the heading. A blank heading becomes "News". A
    // heading that merely contains "day" without a stamp is shown whole.
    const std::vector<std::pair<QString, QString>> cases = {
        {"Day 3 (4 PM) Hacker Challenge%%Sh...", "Hacker Challenge%%Sh..."},
        {"  Welcome to Telvora ", "Welcome to Telvora"},
        {"", "News"},
        {"   ", "News"},
        {"Today's headlines", "Today's headlines"}, // "day" but no stamp: the whole heading
        {"Mask File", "Mask File"},
    };
    for (const auto& [head, shown] : cases) {
        NewsViewer* view = showNewsView(head, QStringLiteral("text"));
        // A heading too wide for its place is elided (see the next test).
        const QString fitted = view->titleLabel->fontMetrics().elidedText(shown, Qt::ElideRight,
                                                                          view->titleLabel->contentsRect().width());
        EXPECT_EQ(view->titleLabel->text(), fitted) << head.toStdString();
    }
}

TEST_F(NewsView, ALongHeadingEndsInAnEllipsisInsideItsPlace)
{
    // The heading starts right after the stamp and is cut with an ellipsis so it fits the label's
    // width. The body still holds the full text.
    const QString post = QStringLiteral("Day 3 (4 PM) Extraordinarily long announcement of the agency%%body");
    NewsViewer* view = showNewsView(post, post);
    const QString shown = view->titleLabel->text();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Extraordinarily"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LE(view->titleLabel->fontMetrics().horizontalAdvance(shown), view->titleLabel->contentsRect().width());
    EXPECT_TRUE(view->textBox->toPlainText().contains(QStringLiteral("announcement of the agency")));
}

TEST_F(NewsView, PercentMarksBecomeLineBreaksAndTheStampStaysInTheBody)
{
    // Each "%" becomes one line break: "%%" leaves an empty line, and the trailing "%" adds a
    // final empty block. That gives five blocks in all.
    NewsViewer* view = showNewsView(QStringLiteral("Day 3 (4 PM) Hacker..."),
                                    QStringLiteral("Day 3 (4 PM) Hacker%%Try this one...%1.2.3.4%"));
    EXPECT_EQ(view->textBox->toPlainText(), QStringLiteral("Day 3 (4 PM) Hacker\n\nTry this one...\n1.2.3.4\n"));
    EXPECT_EQ(view->textBox->document()->blockCount(), 5);
}

TEST_F(NewsView, DoubleClickedAddressGoesIntoTheDataList)
{
    struct Case {
        QString word;
        QString added; // empty: nothing added
    };
    // A trailing dot, parentheses, a question mark or trailing letters are stripped from an
    // address. A three-part "0.0.0" is still accepted. Host names, times and pure punctuation add
    // nothing.
    const std::vector<Case> cases = {
        {"1.2.3.4.", "1.2.3.4"}, {"(10.0.0.1)", "10.0.0.1"}, {"0.0.0", "0.0.0"},
        {"9.8.7.6?", "9.8.7.6"}, {"5.5.5.5helo", "5.5.5.5"}, {"host.com", ""},
        {"4:15PM", ""},          {"...[?]..", ""},           {"Listed", ""},
    };
    QString text = QStringLiteral("Words:");
    // Each word is put after a space and ended by "%", so doubleClickWord finds it and no
    // neighbour joins it.
    for (const Case& c : cases)
        text += QStringLiteral(" ") + c.word + QStringLiteral("%");
    NewsViewer* view = showNewsView(QStringLiteral("Words"), text);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        // The list and the recorder are emptied per case, so each check sees only its own
        // double-click.
        game.dataList.clear();
        recorder.calls.clear();
        doubleClickWord(view, c.word);
        // The selection is the whole space-bounded word, punctuation included, even when only the
        // address inside it is stored.
        EXPECT_EQ(view->textBox->textCursor().selectedText(), c.word);
        if (c.added.isEmpty()) {
            EXPECT_TRUE(game.dataList.isEmpty());
            EXPECT_TRUE(recorder.calls.isEmpty());
        } else {
            EXPECT_EQ(game.dataList, QStringList{c.added});
            // Each address added triggers exactly one refreshDataList call.
            EXPECT_EQ(recorder.calls, QStringList{QStringLiteral("refreshDataList")});
        }
    }
}

TEST_F(NewsView, SameAddressTwiceIsNotedOnce)
{
    // An entry already in the list stays first, and the new address is appended after it.
    game.dataList << QStringLiteral("web.example.com");
    NewsViewer* view = showNewsView(QStringLiteral("Day 1 (1 PM) Post..."),
                                    QStringLiteral("We (17.20.3.255) are working%at 17.20.3.255"));
    doubleClickWord(view, QStringLiteral("(17.20.3.255)"), 4);
    doubleClickWord(view, QStringLiteral("17.20.3.255"), 9);
    const int second = static_cast<int>(view->textBox->toPlainText().lastIndexOf(QStringLiteral("17.20")));
    doubleClickCharacter(view, second + 2);
    EXPECT_EQ(game.dataList, (QStringList{QStringLiteral("web.example.com"), QStringLiteral("17.20.3.255")}));
}

TEST_F(NewsView, DoubleClickOnBlankSpaceShowsHowToAddAnAddress)
{
    NewsViewer* view = showNewsView(QStringLiteral("Help"), QStringLiteral("one  two"));
    // In "one  two", indices 3 and 4 are the two spaces, so this click touches no word.
    doubleClickCharacter(view, 4); // the second of the two spaces
    EXPECT_EQ(recorder.calls, QStringList{QStringLiteral(
                                  "showMessage(Add IP|Double Click on an IP Address to add it to your data list.|0)")});
    EXPECT_TRUE(game.dataList.isEmpty());

    recorder.calls.clear();
    QTest::mouseClick(view->addAddressHintButton, Qt::LeftButton, {}, view->addAddressHintButton->rect().center());
    EXPECT_EQ(recorder.calls, QStringList{QStringLiteral(
                                  "showMessage(Add IP|Double click on an IP address to add it to your data list.|0)")});
}

TEST_F(NewsView, AddressInWordTakesTheAddressOutOfTheWord)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"1.2.3.4", "1.2.3.4"},
        {"1.2.3.4.", "1.2.3.4"},
        {"(10.0.0.1)", "10.0.0.1"},
        {" 1.2.3.4 ", "1.2.3.4"},
        {"host.com", ""},
        {"1234", ""},
        {"", ""},
        {"v2.0", "2.0"},
        {"x(1.2.3.4)", "1.2.3.4)"},
    };
    for (const auto& [word, address] : cases)
        EXPECT_EQ(NewsViewer::addressInWord(word), address) << word.toStdString();
}

TEST_F(NewsView, HeldArrowsMoveTheCaretAndStopAtTheEnds)
{
    // With 40 characters, the caret ranges from 0 to 40.
    NewsViewer* view = showNewsView(QStringLiteral("Scroll"), QString(40, QLatin1Char('x')));
    auto caret = [view] { return view->textBox->textCursor().position(); };
    auto setCaret = [view](int p) {
        QTextCursor c = view->textBox->textCursor();
        c.setPosition(p);
        view->textBox->setTextCursor(c);
    };

    // Pressing only sets the scrolling flag. The caret moves on each closeAllWatchTick.
    QTest::mousePress(view->scrollDownButton, Qt::LeftButton, {}, view->scrollDownButton->rect().center());
    EXPECT_TRUE(view->scrollingDown());
    setCaret(0);
    view->closeAllWatchTick();
    // Each tick moves the caret 13: 0 becomes 13, then 26, then 39, and the last tick can add only
    // 1 to reach 40.
    EXPECT_EQ(caret(), 13);
    view->closeAllWatchTick();
    view->closeAllWatchTick();
    view->closeAllWatchTick();
    EXPECT_EQ(caret(), 40); // never past the end
    QTest::mouseRelease(view->scrollDownButton, Qt::LeftButton, {}, view->scrollDownButton->rect().center());
    EXPECT_FALSE(view->scrollingDown());
    // After release, a tick leaves the caret where it is.
    view->closeAllWatchTick();
    EXPECT_EQ(caret(), 40);

    QTest::mousePress(view->scrollUpButton, Qt::LeftButton, {}, view->scrollUpButton->rect().center());
    view->closeAllWatchTick();
    // Scrolling up takes 13 away: 40 becomes 27.
    EXPECT_EQ(caret(), 27);
    setCaret(6);
    view->closeAllWatchTick(); // 8 would pass the start: only 4 and 1
    EXPECT_EQ(caret(), 1);
    view->closeAllWatchTick();
    // From 1, the steps of 8 and 4 are skipped and only 1 is taken, reaching 0.
    EXPECT_EQ(caret(), 0);
    QTest::mouseRelease(view->scrollUpButton, Qt::LeftButton, {}, view->scrollUpButton->rect().center());
    EXPECT_FALSE(view->scrollingUp());
}

TEST_F(NewsView, EveryOpeningIsANewWindowAndAllCloseWithTheTools)
{
    NewsViewer* first = showNewsView(QStringLiteral("Day 1 (1 PM) A..."), QStringLiteral("a"));
    // The same heading and text still open a second window. Each window takes the next free tool
    // slot, 1 and then 2.
    NewsViewer* second = showNewsView(QStringLiteral("Day 1 (1 PM) A..."), QStringLiteral("a"));
    EXPECT_NE(first, second);
    EXPECT_EQ(viewers().size(), 2);
    EXPECT_EQ(first->slotNumber, 1);
    EXPECT_EQ(second->slotNumber, 2);

    // While closingAllTools is false, a tick closes nothing.
    first->closeAllWatchTick();
    EXPECT_EQ(viewers().size(), 2);
    game.closingAllTools = true;
    // Each viewer closes itself on its own tick. Afterwards slot 1 is free again.
    first->closeAllWatchTick();
    second->closeAllWatchTick();
    EXPECT_TRUE(viewers().isEmpty());
    EXPECT_EQ(ToolSlots::findFreeSlot(), 1);
}

TEST_F(NewsView, LaterActivationsDoNotRefillTheText)
{
    NewsViewer* view = showNewsView(QStringLiteral("Mask File"), QStringLiteral("first"));
    // The text and heading are filled only when the viewer is first shown, so these changes and a
    // later activation do not reach the screen.
    view->bodyText = QStringLiteral("second");
    view->heading = QStringLiteral("Other");
    view->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(view->textBox->toPlainText(), QStringLiteral("first"));
    EXPECT_EQ(view->titleLabel->text(), QStringLiteral("Mask File"));
}
