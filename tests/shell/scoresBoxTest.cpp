// The main menu's scores box: the best saved careers by cash, read from the saved folder.
#include "persist/scrambledFiles.h"

#include "mainMenuFixture.h"
#include "shell/mainMenu.h"
#include "shell/scoresBox.h"
#include "support/gameFixture.h"
#include "support/windows.h"
#include "ui/pictureButton.h"

#include <QListWidget>
#include <QTest>
#include <memory>

// Tests the main menu's scores box by writing saved careers into the saved folder, opening the box
// through the menu and reading what it shows. Each saved game is written scrambled, as the game
// stores it, with the agent name and cash under their own keys. The box shows two parallel lists,
// names and cash, which the helper joins row by row. The tests cover the order by cash, the
// nine-file limit, empty or odd files, digit grouping and the selection shared between the lists.
class ScoresBoxTest : public MainMenuFixture {
protected:
    // Writes the score text as given, so a value that is not a whole number, such as "2500.5",
    // reaches the box unchanged.
    void career(const QString& name, const QString& score)
    {
        writeRaw(
            QStringLiteral("saved/") + name + QStringLiteral(".tvr"),
            scrambledBytes({QStringLiteral("agent:") + name, QStringLiteral("email:a@b.c"), QStringLiteral("owned:0"),
                            QStringLiteral("location:Oslo"), QStringLiteral("score:") + score}));
    }

    // Opens the scores box with a menu-image click; returns the names and the cash shown, row by row.
    QStringList shownScores()
    {
        // Opens the box again on each call, so a test can change the folder between two calls and
        // see the new state.
        openMenu();
        clickEntry(MainMenu::Scores);
        QStringList rows;
        const ScoresBox* box = menu->scoresBox;
        // A row's name and cash share one index, so the two lists must be the same length.
        EXPECT_EQ(box->namesList->count(), box->cashList->count());
        for (int row = 0; row < box->namesList->count(); ++row)
            rows << box->namesList->item(row)->text() + QLatin1Char(' ') + box->cashList->item(row)->text();
        return rows;
    }
};

TEST_F(ScoresBoxTest, CareersAreListedByCashWithEqualAmountsInFileOrder)
{
    const QStringList names{"a1", "b2", "c3", "d4", "e5"};
    const QStringList cash{"500", "2000", "2000", "150", "12000"};
    for (int k = 0; k < names.size(); ++k)
        career(names[k], cash[k]);
    // 12000 comes first, then the two 2000s with b2 before c3 as the files lie in the folder, then
    // 500 and 150.
    EXPECT_EQ(shownScores(), QStringList({"e5 12,000", "b2 2,000", "c3 2,000", "a1 500", "d4 150"}));
}

TEST_F(ScoresBoxTest, OnlyTheFirstNineFilesAlphabeticallyAreRead)
{
    // Zero-padded names make alphabetical order match the numbers, so agent10 to agent12 fall past
    // the first nine and are not read.
    for (int k = 1; k <= 12; ++k)
        career(QStringLiteral("agent%1").arg(k, 2, 10, QLatin1Char('0')), QString::number(k * 100));
    EXPECT_EQ(shownScores(), QStringList({"agent09 900", "agent08 800", "agent07 700", "agent06 600", "agent05 500",
                                          "agent04 400", "agent03 300", "agent02 200", "agent01 100"}));
}

TEST_F(ScoresBoxTest, UnreadableOrKeylessFilesScoreNothingAndAnEmptyFolderListsNothing)
{
    EXPECT_TRUE(shownScores().isEmpty());
    writeRaw(QStringLiteral("saved/blank.tvr"), QByteArray());
    career(QStringLiteral("rich"), QStringLiteral("2500.5"));
    // The empty file has no name and scores 0, so it sorts below rich. Rich's "2500.5" is shown as
    // 2,500, with the fraction dropped.
    EXPECT_EQ(shownScores(), QStringList({"rich 2,500", " 0"}));
}

TEST_F(ScoresBoxTest, EachFigureComesFromTheLineOfItsOwnKey)
{
    // An e-mail or a location holding another key changes nothing; the e-mail line comes before the
    // cash line in every saved game.
    const struct {
        const char* email;
        const char* location;
    } cases[] = {{"score:99@x.net", "Oslo"}, {"a@b.c", "score:7"}, {"agent:smith@x.net", "agent:Rome"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.email);
        writeRaw(QStringLiteral("saved/neo.tvr"),
                 scrambledBytes({QStringLiteral("agent:neo"), QStringLiteral("email:") + QLatin1String(c.email),
                                 QStringLiteral("owned:0"), QStringLiteral("location:") + QLatin1String(c.location),
                                 QStringLiteral("score:1500")}));
        EXPECT_EQ(shownScores(), QStringList{"neo 1,500"});
    }
}

TEST_F(ScoresBoxTest, ByteMeGroupsDigitsInThreesAndKeepsTheMinusInFront)
{
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"0", "0"},
        {"999", "999"},
        {"1000", "1,000"},
        {"12000", "12,000"},
        {"-200", "-200"},
        {"-2000", "-2,000"},
        {"1200007", "1,200,007"},
        {"1234567890", "1,234,567,890"},
        {"-2147483648", "-2,147,483,648"},
        {"abc", "abc"},
        {"", ""},
    };
    // An all-digit value of any length, including the lowest 32-bit value, is grouped in threes.
    // Text that is not a number, and empty text, come back as they went in.
    for (const auto& c : cases)
        EXPECT_EQ(ScoresBox::groupDigits(QLatin1String(c.text)), QLatin1String(c.shown)) << c.text;
}

TEST_F(ScoresBoxTest, ChoosingARowInOneListChoosesItInTheOther)
{
    career(QStringLiteral("a1"), QStringLiteral("10"));
    career(QStringLiteral("b2"), QStringLiteral("20"));
    career(QStringLiteral("c3"), QStringLiteral("30"));
    shownScores();
    const struct {
        QListWidget* from;
        QListWidget* other;
        int row;
    } cases[] = {{menu->scoresBox->namesList, menu->scoresBox->cashList, 2},
                 {menu->scoresBox->cashList, menu->scoresBox->namesList, 1}};
    for (const auto& c : cases) {
        const QRect place = c.from->visualItemRect(c.from->item(c.row));
        // The click goes to the viewport, at the centre of the row's rectangle.
        QTest::mouseClick(c.from->viewport(), Qt::LeftButton, {}, place.center());
        EXPECT_EQ(c.other->currentRow(), c.row);
    }
}
