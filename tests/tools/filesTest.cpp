// The server files window: its entries, the selection the File Ripper copies, the sold files.
#include "toolWindows.h"
#include "tools/serverFilesWindow.h"
#include "ui/pictureButton.h"
#include "ui/twips.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>

namespace {

// Each test opens a window through open, which first rewrites game.viewedServer, so the window is
// built from the server this fixture just set.
class FilesTest : public ToolWindows {
protected:
    // The filecount argument decides whether a second file is on offer. firstFile carries
    // surrounding spaces, so the check at 534 shows the window trims the name before it is
    // displayed.
    ServerFilesWindow* open(int filecount)
    {
        game.viewedServer = makeServer("33.3.3.3", "mail.corvex.com", "lantern", 900, filecount);
        game.viewedServer.firstFile = QStringLiteral("  payroll.txt ");
        return showTool<ServerFilesWindow>();
    }

    // The Dark Market's word after selling the file.
    static void sell(ServerFilesWindow* w, int file)
    {
        // File 1 maps to payroll.txt, and any other number maps to memo.txt, the name the window
        // gives the second file (see 557).
        w->hideSoldFile(file == 1 ? QStringLiteral("payroll.txt") : QStringLiteral("memo.txt"));
    }
};

} // namespace

TEST_F(FilesTest, EntriesAndCountFollowTheFilesOnOffer)
{
    // The count text depends only on how many files are offered and which are sold. For example,
    // filecount 2 with only file 1 sold hides the first entry and reads "2 Files (One Already
    // Ripped)".
    const struct {
        int filecount;
        bool sold1, sold2;
        bool shown1, shown2;
        const char* count;
    } cases[] = {
        {1, false, false, true, false, "1 File"},
        {1, true, false, false, false, "1 File (File Already Ripped)"},
        {2, false, false, true, true, "2 Files"},
        {2, true, false, false, true, "2 Files (One Already Ripped)"},
        {2, false, true, true, false, "2 Files (One Already Ripped)"},
        {2, true, true, false, false, "2 Files (Both Files Ripped)"},
    };
    // Each case closes its window, and flushDeletes releases it so the next case starts with a
    // window of its own.
    for (const auto& c : cases) {
        ServerFilesWindow* w = open(c.filecount);
        EXPECT_EQ(w->firstFileButton->text(), QStringLiteral("payroll.txt"));
        if (c.sold1)
            sell(w, 1);
        if (c.sold2)
            sell(w, 2);
        // Back in the window: activation redraws it.
        w->showOfferedFiles();
        // The button and its frame are checked separately because a sold file must lose both.
        EXPECT_EQ(w->firstFileButton->isVisible(), c.shown1) << c.count;
        EXPECT_EQ(w->firstFileFrame->isVisible(), c.shown1) << c.count;
        EXPECT_EQ(w->secondFileButton->isVisible(), c.shown2) << c.count;
        EXPECT_EQ(w->secondFileFrame->isVisible(), c.shown2) << c.count;
        EXPECT_EQ(w->fileCountLabel->text(), QLatin1String(c.count));
        w->close();
        flushDeletes();
    }
}

// The held file is set first to show that choosing a file clears what the File Ripper was holding
// (558).
TEST_F(FilesTest, SelectingAFileAndTheBackground)
{
    ServerFilesWindow* w = open(2);
    game.heldFile = QStringLiteral("payroll.txt"); // the File Ripper copied file 1

    click(w->secondFileButton);
    EXPECT_EQ(game.selectedFile, QStringLiteral("memo.txt"));
    EXPECT_EQ(game.heldFile, QString());
    EXPECT_EQ(w->fileCountLabel->text(), QStringLiteral("File #2 Selected"));
    EXPECT_TRUE(w->selectionMarker->isVisible());
    // The marker sits tw(60) above and to the left of the chosen frame, so it follows whichever
    // file is selected.
    EXPECT_EQ(w->selectionMarker->pos(), w->secondFileFrame->pos() - QPoint(tw(60), tw(60)));

    click(w->firstFileButton);
    EXPECT_EQ(game.selectedFile, QStringLiteral("payroll.txt"));
    EXPECT_EQ(w->fileCountLabel->text(), QStringLiteral("File #1 Selected"));
    EXPECT_EQ(w->selectionMarker->pos(), w->firstFileFrame->pos() - QPoint(tw(60), tw(60)));

    // A press and release at x = 5, halfway down, lands on the window background. This drops the
    // selection and restores the plain count text.
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(5, w->height() / 2));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(5, w->height() / 2));
    EXPECT_FALSE(w->selectionMarker->isVisible());
    EXPECT_EQ(game.selectedFile, QString());
    EXPECT_EQ(w->fileCountLabel->text(), QStringLiteral("2 Files"));

    click(w->firstFileButton);
    // Escape closes the window and also clears the game's selected file.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(findToolWindow(QStringLiteral("xFiles")), nullptr);
    EXPECT_EQ(game.selectedFile, QString());
}

// A sale at the Dark Market while the window is open: the file of that name leaves the window at
// once (its frame, its name and the marker), and the count line says so at the next activation.
TEST_F(FilesTest, ASoldFileLeavesTheOpenWindow)
{
    // Names match regardless of case and surrounding spaces, but only as a whole name: "payroll"
    // and "memo.txt.bak" hide nothing.
    const struct {
        const char* sold;
        bool shown1, shown2;
        const char* count;
    } cases[] = {
        {"payroll.txt", false, true, "2 Files (One Already Ripped)"},
        {"  PayRoll.TXT ", false, true, "2 Files (One Already Ripped)"},
        {"Memo.txt  ", true, false, "2 Files (One Already Ripped)"},
        {"payroll", true, true, "2 Files"},
        {"memo.txt.bak", true, true, "2 Files"},
    };
    for (const auto& c : cases) {
        ServerFilesWindow* w = open(2);
        click(w->secondFileButton);
        ASSERT_TRUE(w->selectionMarker->isVisible()) << c.sold;
        // The marker goes whenever any file is hidden. In the payroll case, the sold file is file
        // 1 while file 2 is selected, yet the marker still disappears.
        const bool matches = !c.shown1 || !c.shown2;

        w->hideSoldFile(QLatin1String(c.sold));
        EXPECT_EQ(w->firstFileButton->isVisible(), c.shown1) << c.sold;
        EXPECT_EQ(w->firstFileFrame->isVisible(), c.shown1) << c.sold;
        EXPECT_EQ(w->secondFileButton->isVisible(), c.shown2) << c.sold;
        EXPECT_EQ(w->secondFileFrame->isVisible(), c.shown2) << c.sold;
        // The offered flags keep the sale, so the redraw at 611 keeps the sold entry hidden.
        EXPECT_EQ(w->firstFileOffered, c.shown1) << c.sold;
        EXPECT_EQ(w->secondFileOffered, c.shown2) << c.sold;
        EXPECT_EQ(w->selectionMarker->isVisible(), !matches) << c.sold;

        // Back in the window: activation redraws it.
        w->showOfferedFiles();
        EXPECT_EQ(w->firstFileButton->isVisible(), c.shown1) << c.sold;
        EXPECT_EQ(w->secondFileButton->isVisible(), c.shown2) << c.sold;
        // The count line changes only on this redraw, not at the moment of the sale.
        EXPECT_EQ(w->fileCountLabel->text(), QLatin1String(c.count)) << c.sold;
        w->close();
        flushDeletes();
    }
}
