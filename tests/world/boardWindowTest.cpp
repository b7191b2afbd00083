// The board window driven as a player does: rows listed newest first, a selected row opened in a
// news viewer or a chat window, the information messages and the refresh.

#include "world/boardWindow.h"
#include "ui/pictureButton.h"
#include "world/BoardLists.h"
#include "worldWindows.h"

#include <QLabel>
#include <QPlainTextEdit>

using namespace BoardLists;

namespace {

using BoardWindowTest = WorldWindows;

// The part before the first %% is the heading that the board lists as a row, and the rest is the
// body; i appears in the heading and the last line, so every post is distinct.
QString hackerPost(int i)
{
    return QStringLiteral("Day 2 (%1 PM) Hacker post number %1%%Try this one...%10.0.0.%1").arg(i);
}

// reopenBoard replaces any board window of this mode with a new one, and findBoard returns it.
BoardWindow* openBoard(const QString& mode)
{
    reopenBoard(mode);
    return findBoard(mode);
}

} // namespace

TEST_F(BoardWindowTest, HackerBoardListsNewestFirstAndOpensTheChosenPost)
{
    // Three posts fit the list, while thirteen check that only twelve rows show.
    for (const int posts : {3, 13}) {
        SCOPED_TRACE(posts);
        clearBoards();
        // Posts are added oldest first, so row 0 of the list holds post number posts.
        for (int i = 1; i <= posts; ++i)
            addBoardPost(hackerPost(i), HackerBoard);
        BoardWindow* board = openBoard(QStringLiteral("Hacker"));
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->titleLabel->text(), QStringLiteral("Hackers Server"));
        EXPECT_EQ(board->windowTitle(), QStringLiteral("Hackers Server"));
        const QStringList listed = rows(board->entryList);
        // With 13 posts, only the 12 newest are listed.
        ASSERT_EQ(listed.size(), qMin(posts, 12));
        EXPECT_EQ(listed.front(), QStringLiteral("Day 2 (%1 PM) Hacker post number %1").arg(posts));

        // Selecting row 0 and pressing OPEN opens one viewer on the newest post.
        clickRow(board->entryList, 0);
        click(board->lowerButton);
        auto opened = viewersSince({});
        ASSERT_EQ(opened.size(), 1);
        NewsViewer* newest = opened.front();
        // The viewer heading is the first 32 characters of the whole post followed by three dots.
        EXPECT_EQ(newest->heading, hackerPost(posts).left(32) + QStringLiteral("..."));
        EXPECT_TRUE(newest->titleLabel->text().startsWith(QStringLiteral("Hacker post number")));
        EXPECT_TRUE(newest->titleLabel->text().endsWith(QStringLiteral("...")));
        // The text box shows the heading, a blank line, and then the body split into lines.
        EXPECT_EQ(newest->textBox->toPlainText(),
                  QStringLiteral("Day 2 (%1 PM) Hacker post number %1\n\nTry this one...\n10.0.0.%1").arg(posts));

        // A double-click alone also opens a post; row 2 is the third newest post, posts - 2.
        doubleClickRow(board->entryList, 2);
        opened = viewersSince({newest});
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened.front()->bodyText, hackerPost(posts - 2));
        // The viewers are deleted so that the second round counts only its own.
        delete newest;
        delete opened.front();
    }
}

TEST_F(BoardWindowTest, NewsBoardOpensTheSlotOfTheRowAndTheSamePostTwiceInTwoWindows)
{
    // The second post has spaces around it, and the board trims them both in the row and in the
    // opened body.
    addBoardPost(QStringLiteral("Day 1 (1 PM) News Server Challenge...%%You find - you keep!%%1.2.3.4"), NewsBoard);
    addBoardPost(QStringLiteral(" Day 1 (4 PM) InterNIC Report: New IP Address Listed%%5.6.7.8 "), NewsBoard);
    BoardWindow* board = openBoard(QStringLiteral("News"));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->titleLabel->text(), QStringLiteral("News Server"));
    EXPECT_EQ(rows(board->entryList),
              (QStringList{QStringLiteral("Day 1 (4 PM) InterNIC Report: New IP Address Listed"),
                           QStringLiteral("Day 1 (1 PM) News Server Challenge...")}));
    // Row 1 is the older post, because rows run newest first.
    clickRow(board->entryList, 1);
    click(board->lowerButton);
    // Pressing OPEN twice gives two viewers of the same post, each in its own slot.
    click(board->lowerButton);
    const auto twice = viewers();
    ASSERT_EQ(twice.size(), 2);
    EXPECT_NE(twice[0]->slotNumber, twice[1]->slotNumber);
    for (NewsViewer* view : twice) {
        EXPECT_EQ(view->titleLabel->text(), QStringLiteral("News Server Challen..."));
        EXPECT_EQ(view->windowTitle(), view->titleLabel->text());
        EXPECT_EQ(view->bodyText,
                  QStringLiteral("Day 1 (1 PM) News Server Challenge...%%You find - you keep!%%1.2.3.4"));
    }

    clickRow(board->entryList, 0);
    click(board->lowerButton);
    // viewersSince leaves out the two earlier viewers, so only the new one counts.
    const auto third = viewersSince(twice);
    ASSERT_EQ(third.size(), 1);
    EXPECT_EQ(third.front()->bodyText,
              QStringLiteral("Day 1 (4 PM) InterNIC Report: New IP Address Listed%%5.6.7.8")); // trimmed
}

TEST_F(BoardWindowTest, OpenWithoutASelectionOpensNothing)
{
    addBoardPost(hackerPost(1), HackerBoard);
    BoardWindow* board = openBoard(QStringLiteral("Hacker"));
    // No row was selected, so OPEN opens no viewer and records no call.
    click(board->lowerButton);
    EXPECT_TRUE(viewers().isEmpty());
    EXPECT_TRUE(recorder.calls.isEmpty());
}

TEST_F(BoardWindowTest, ChatBoardOpensAChatWithTheChosenNickname)
{
    // Nicknames are read from index 1, so row 1 of the chat list is nickname 2.
    game.chatNicknames[1] = QStringLiteral("root");
    game.chatNicknames[2] = QStringLiteral("dial tone");
    game.chatNicknames[3] = QStringLiteral("m0th");
    BoardWindow* board = openBoard(QStringLiteral("Chat"));
    EXPECT_EQ(board->titleLabel->text(), QStringLiteral("Chat Server"));
    // A chat row opens a chat window with that nickname and no news viewer.
    doubleClickRow(board->entryList, 1);
    EXPECT_EQ(recorder.calls, QStringList{QStringLiteral("openChatWindow(dial tone)")});
    EXPECT_TRUE(viewers().isEmpty());
}

TEST_F(BoardWindowTest, InformationMessageOfEachBoard)
{
    game.chatNicknames[1] = QStringLiteral("root");
    game.chatNicknames[2] = QStringLiteral("m0th");
    // Each mode's information button shows one message with the board's title, its text and a
    // trailing 0; the chat text counts the two nicknames set above.
    const std::vector<std::pair<QString, QString>> cases = {
        {"Hacker", "showMessage(Hackers Server|th|s s3rv3r w6s h4x0r3d by fl4me! w00t!...\r\n\r\nThis server will "
                   "be updated every few hours.|0)"},
        {"News", "showMessage(News Server|News updates will be posted as it breaks... or whenever our staff can get "
                 "around to updating it ;)|0)"},
        {"Chat", "showMessage(Chat Server|There are 2 users who are available for chatting.|0)"},
    };
    for (const auto& [mode, call] : cases) {
        recorder.calls.clear();
        click(openBoard(mode)->infoButton);
        EXPECT_EQ(recorder.calls, QStringList{call}) << mode.toStdString();
    }
}

TEST_F(BoardWindowTest, RefreshShowsNewPostsAndDropsTheSelection)
{
    addBoardPost(QStringLiteral("Day 1 (1 PM) first"), NewsBoard);
    BoardWindow* board = openBoard(QStringLiteral("News"));
    clickRow(board->entryList, 0);
    addBoardPost(QStringLiteral("Day 1 (4 PM) second"), NewsBoard);
    // The open list does not follow the board by itself; the new post appears only after refresh.
    EXPECT_EQ(board->entryList->count(), 1);
    click(board->refreshButton);
    EXPECT_EQ(rows(board->entryList),
              (QStringList{QStringLiteral("Day 1 (4 PM) second"), QStringLiteral("Day 1 (1 PM) first")}));
    // Refresh also drops the selection, so OPEN now opens nothing.
    click(board->lowerButton);
    EXPECT_TRUE(viewers().isEmpty());
}

TEST_F(BoardWindowTest, EachBoardHasOneWindowThatReopensAfresh)
{
    reopenBoard(QStringLiteral("News"));
    reopenBoard(QStringLiteral("Hacker"));
    BoardWindow* news = findBoard(QStringLiteral("News"));
    ASSERT_NE(news, nullptr);
    // Both boards are sServer windows, but each mode keeps a window of its own.
    EXPECT_EQ(openToolWindows(QStringLiteral("sServer")).size(), 2);
    const int newsSlot = news->slotNumber;

    // Reopening News replaces its window with a new one, so the count stays at two.
    reopenBoard(QStringLiteral("News"));
    EXPECT_EQ(openToolWindows(QStringLiteral("sServer")).size(), 2);
    EXPECT_NE(findBoard(QStringLiteral("News")), news);
    EXPECT_EQ(findBoard(QStringLiteral("News"))->slotNumber, newsSlot); // the freed slot is taken again

    closeBoard(QStringLiteral("Hacker"));
    EXPECT_EQ(findBoard(QStringLiteral("Hacker")), nullptr);
    // After closing Hacker, an unknown mode opens no window, leaving only the News board.
    reopenBoard(QStringLiteral("Nonsense"));
    EXPECT_EQ(openToolWindows(QStringLiteral("sServer")).size(), 1);
}

TEST_F(BoardWindowTest, LabelOneAndEscapeCloseTheBoard)
{
    BoardWindow* board = openBoard(QStringLiteral("Chat"));
    auto* label1 = board->findChild<PictureButton*>(QStringLiteral("Label1"));
    ASSERT_NE(label1, nullptr);
    // Label1 is the board's close target.
    click(label1);
    EXPECT_EQ(findBoard(QStringLiteral("Chat")), nullptr);

    board = openBoard(QStringLiteral("Chat"));
    // ESCAPE pressed inside the list also closes the board.
    QTest::keyClick(board->entryList, Qt::Key_Escape);
    EXPECT_EQ(findBoard(QStringLiteral("Chat")), nullptr);
}

TEST_F(BoardWindowTest, PressingTheListBelowItsRowsDragsTheWindowAndPressingARowSelectsIt)
{
    addBoardPost(hackerPost(1), HackerBoard);
    BoardWindow* board = openBoard(QStringLiteral("Hacker"));
    QWidget* viewport = board->entryList->viewport();
    // This point is near the bottom of the viewport, below the single row.
    const QPoint empty(viewport->width() / 2, viewport->height() - 5);
    ASSERT_EQ(board->entryList->itemAt(empty), nullptr);
    const QPoint before = board->pos();
    QTest::mousePress(viewport, Qt::LeftButton, {}, empty);
    QTest::mouseMove(viewport, empty + QPoint(30, 20));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, empty + QPoint(30, 20));
    // Pressing empty list space drags the window by the pointer's offset and selects nothing.
    EXPECT_EQ(board->pos(), before + QPoint(30, 20));
    EXPECT_TRUE(board->entryList->selectedItems().isEmpty());

    // Clicking a row selects it and does not move the window.
    clickRow(board->entryList, 0);
    EXPECT_EQ(board->pos(), before + QPoint(30, 20));
    EXPECT_EQ(board->entryList->currentRow(), 0);
}

TEST_F(BoardWindowTest, ADoubleClickThatActivatesTheBoardOpensTheRowAndKeepsItSelected)
{
    for (int i = 1; i <= 3; ++i)
        addBoardPost(hackerPost(i), HackerBoard);
    BoardWindow* board = openBoard(QStringLiteral("Hacker"));
    QWidget other;
    other.show();
    // The board starts inactive, as when the player comes from another window.
    QApplication::setActiveWindow(&other);
    ASSERT_FALSE(board->isActiveWindow());

    // The window system activates the board between the press and the release of the first click.
    QWidget* viewport = board->entryList->viewport();
    const QPoint at = rowPoint(board->entryList, 1);
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QApplication::setActiveWindow(board);
    ASSERT_TRUE(board->isActiveWindow());
    // The activation between press and release does not lose the click: row 1 ends up current.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    EXPECT_EQ(board->entryList->currentRow(), 1);
    // The double-click then opens row 1, which is post 2, since the rows run 3, 2, 1.
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    const QList<NewsViewer*> opened = viewers();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front()->bodyText, hackerPost(2));

    // A new post while the board was inactive: the refill keeps the chosen post selected.
    QApplication::setActiveWindow(&other);
    // Adding a post while the board is inactive and then activating it refills the list: four
    // rows, with post 2 still current but now on row 2.
    addBoardPost(hackerPost(4), HackerBoard);
    QApplication::setActiveWindow(board);
    EXPECT_EQ(board->entryList->count(), 4);
    ASSERT_NE(board->entryList->currentItem(), nullptr);
    EXPECT_EQ(board->entryList->currentItem()->text(), QStringLiteral("Day 2 (2 PM) Hacker post number 2"));
}

TEST_F(BoardWindowTest, ALongRowEndsInAnEllipsisInsideTheList)
{
    const QString post = QStringLiteral(
        "Day 4 (9 PM) A remarkably long first line that no board list could ever show whole%%10.0.0.9");
    addBoardPost(post, NewsBoard);
    BoardWindow* board = openBoard(QStringLiteral("News"));
    QListWidget* list = board->entryList;
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(),
              QStringLiteral("Day 4 (9 PM) A remarkably long first line that no board list could ever show whole"));
    const QRect row = list->visualItemRect(list->item(0));
    // The text is wider than the row, yet the row ends inside the viewport, so the list elides the
    // right end.
    EXPECT_GT(list->fontMetrics().horizontalAdvance(list->item(0)->text()), row.width());
    EXPECT_LE(row.right(), list->viewport()->width());
    EXPECT_EQ(list->textElideMode(), Qt::ElideRight);
}

// A post arriving after the player chose a row: OPEN and a double-click open the post the row
// shows, whether the list was filled again in between or not; the refill keeps the chosen post
// selected on its new row.
TEST_F(BoardWindowTest, APostArrivingAfterTheChoiceOpensThePostTheRowShows)
{
    const struct {
        const char* mode;
        int kind;
        int posts; // on the board before the new one; twelve hacker posts make the new one shift them
    } cases[] = {{"News", NewsBoard, 3}, {"Hacker", HackerBoard, 12}};
    // The one viewer opened since `before`, its whole post; empty when none or several opened.
    auto openedPost = [](const QList<NewsViewer*>& before) {
        const QList<NewsViewer*> opened = viewersSince(before);
        return opened.size() == 1 ? opened.front()->bodyText : QString();
    };
    QWidget other;
    other.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        clearBoards();
        for (int i = 1; i <= c.posts; ++i)
            addBoardPost(hackerPost(i), c.kind);
        BoardWindow* board = openBoard(QLatin1String(c.mode));
        QApplication::setActiveWindow(board);
        QListWidget* list = board->entryList;
        // For News the rows show posts 3, 2, 1, so row 1 is post 2, which is posts - 1.
        clickRow(list, 1);
        ASSERT_EQ(list->currentItem()->text(), boardRowText(hackerPost(c.posts - 1)));

        // The list as the player still sees it, the new post behind it.
        addBoardPost(hackerPost(c.posts + 1), c.kind);
        // Without a refill, OPEN opens the chosen row's post and a double-click on row 2 opens
        // posts - 2, exactly what the rows still show.
        QList<NewsViewer*> before = viewers();
        click(board->lowerButton);
        EXPECT_EQ(openedPost(before), hackerPost(c.posts - 1));
        before = viewers();
        doubleClickRow(list, 2);
        EXPECT_EQ(openedPost(before), hackerPost(c.posts - 2));

        // Back in the board after another window: the new post on top, the choice one row down.
        QApplication::setActiveWindow(&other);
        QApplication::setActiveWindow(board);
        // Activation refills the list: for News the rows become 4, 3, 2, 1, and the last choice,
        // post 1 from the double-click, is kept on row 3. For Hacker, post 10 sits on row 3 under
        // posts 13, 12 and 11.
        EXPECT_EQ(list->item(0)->text(), boardRowText(hackerPost(c.posts + 1)));
        ASSERT_NE(list->currentItem(), nullptr);
        EXPECT_EQ(list->currentRow(), 3);
        EXPECT_EQ(list->currentItem()->text(), boardRowText(hackerPost(c.posts - 2)));
        before = viewers();
        click(board->lowerButton);
        EXPECT_EQ(openedPost(before), hackerPost(c.posts - 2));

        // A double-click on a row that shifted opens what the row shows now.
        before = viewers();
        // Row 1 now holds post posts (3 for News), not the post that row showed before the refill.
        doubleClickRow(list, 1);
        EXPECT_EQ(openedPost(before), hackerPost(c.posts));
        // The viewers are deleted so that the next case counts from none.
        deleteWindows<NewsViewer>();
    }
}

// The chosen post left the board (the thirteenth news post drops the oldest): nothing opens.
TEST_F(BoardWindowTest, APostThatLeftTheBoardOpensNothing)
{
    // Twelve news posts fill the list, so row 11 is post 1, the oldest.
    for (int i = 1; i <= 12; ++i)
        addBoardPost(hackerPost(i), NewsBoard);
    BoardWindow* board = openBoard(QStringLiteral("News"));
    QApplication::setActiveWindow(board);
    clickRow(board->entryList, 11);
    addBoardPost(hackerPost(13), NewsBoard);
    // Post 1 has left the board, so OPEN finds nothing to open.
    click(board->lowerButton);
    EXPECT_TRUE(viewers().isEmpty());
}

// Two rows that show the same post (the board carries it twice): the refill after a new post keeps
// the very row the player chose selected, one row down, not the other of the two.
TEST_F(BoardWindowTest, TheRefillKeepsTheChosenOfTwoEqualRows)
{
    QWidget other;
    other.show();
    const QString twice = QStringLiteral("Day 1 (2 PM) The same news twice%%10.0.0.2");
    for (const int chosen : {0, 1}) {
        SCOPED_TRACE(chosen);
        clearBoards();
        addBoardPost(hackerPost(1), NewsBoard);
        addBoardPost(twice, NewsBoard);
        addBoardPost(twice, NewsBoard);
        BoardWindow* board = openBoard(QStringLiteral("News"));
        QApplication::setActiveWindow(board);
        QListWidget* list = board->entryList;
        // Newest first: the two equal posts lead, and post 1 comes last.
        ASSERT_EQ(rows(list), (QStringList{boardRowText(twice), boardRowText(twice), boardRowText(hackerPost(1))}));
        clickRow(list, chosen);

        QApplication::setActiveWindow(&other);
        addBoardPost(hackerPost(4), NewsBoard);
        QApplication::setActiveWindow(board);
        ASSERT_EQ(list->count(), 4);
        // After the refill, post 4 is row 0 and the chosen copy moves exactly one row down, alone
        // in the selection, so the refill follows the row and not the first row with the same
        // text.
        EXPECT_EQ(list->currentRow(), chosen + 1);
        EXPECT_EQ(list->selectedItems(), QList<QListWidgetItem*>{list->item(chosen + 1)});
    }
}
