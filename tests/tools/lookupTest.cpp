// Finding a target and the two lookup windows.
#include "toolWindows.h"
#include "tools/Targets.h"
#include "tools/Trace.h"
#include "tools/advancedLookupWindow.h"
#include "tools/basicLookupWindow.h"
#include "ui/pictureButton.h"
#include "ui/toolWindow.h"

#include <QLabel>

namespace {

// This is the not-found message as messages() reports it. Both empty and unknown targets expect
// it.
const QString Unknown = QStringLiteral("Unable to Connect|Check you are using the correct IP Address or hostname");

class LookupTest : public ToolWindows {
protected:
    // Slot 3's host name differs from typed text only in case, and slot 7's address is a
    // host-name-like string. This lets the tests pin down case handling and which slot wins.
    void SetUp() override
    {
        ToolWindows::SetUp();
        game.serverTable[3] = makeServer("33.3.3.3", "Mail.Corvex.com", "lantern", 900, 2, 27);
        game.serverTable[7] = makeServer("mail.corvex.com", "seven.net", "orchid", 700, 1, 40);
        game.serverTable[9] = makeServer("99.9.9.9", "vault.org", "quartz", 5000, 1, 25);
    }

    // The five value labels in a fixed order: address, host name, money, trace time, files. Before
    // any lookup they hold their captions (739).
    static QStringList values(LookupWindow* w)
    {
        return {w->addressValue->text(), w->hostNameValue->text(), w->balanceValue->text(), w->traceTimeValue->text(),
                w->fileCountValue->text()};
    }
};

} // namespace

TEST_F(LookupTest, FindTargetVisitsSlotsInOrderAfterTheMaskFile)
{
    // Slot 20 is empty but keeps a host name from an earlier career.
    game.serverTable[20].hostName = QStringLiteral("ghost.net");
    crackIntoMask(makeServer("99.9.9.9", "vault.org", "quartz", 0, 1, 25));
    crackIntoMask(makeServer("12.12.12.12", "nopass.org", "  ", 0));
    // Slot 12 shares its address with the password-less mask record, so the lookup falls back to
    // this table entry and reports money 300.
    game.serverTable[12] = makeServer("12.12.12.12", "table.org", "tablepass", 300);

    const struct {
        const char* text;
        const char* ip; // nullptr: not found
        int money;
    } cases[] = {
        {"mail.corvex.com", "33.3.3.3", 900}, // slot 3's host name before slot 7's address
        {"33.3.3.3", "33.3.3.3", 900},
        {"seven.net", "mail.corvex.com", 700},
        {"99.9.9.9", "99.9.9.9", 0},         // the mask file's record, money as saved
        {"vault.org", "99.9.9.9", 5000},     // host names never match in the mask file
        {"12.12.12.12", "12.12.12.12", 300}, // a mask record without password falls back to the table
        {"ghost.net", nullptr, 0},
        {"", nullptr, 0},
        {"enter target", nullptr, 0},
    };
    for (const auto& c : cases) {
        // An empty optional means no match. "ghost.net" finds nothing because slot 20 is treated
        // as empty despite its leftover host name.
        const std::optional<ServerRecord> found = Targets::findTarget(QLatin1String(c.text));
        if (!c.ip) {
            EXPECT_FALSE(found.has_value()) << c.text;
            continue;
        }
        ASSERT_TRUE(found.has_value()) << c.text;
        EXPECT_EQ(found->address, QLatin1String(c.ip)) << c.text;
        EXPECT_EQ(found->balance, c.money) << c.text;
    }
}

// The first click on next shows b.net, so stepping starts from the list's first entry. Going past
// the end wraps to the start, and going back before the start wraps to the end.
TEST_F(LookupTest, ArrowsStepThroughTheDataListAndWrap)
{
    game.dataList = {QStringLiteral("a.net"), QStringLiteral("b.net"), QStringLiteral("c.net")};
    BasicLookupWindow* w = showTool<BasicLookupWindow>();
    const struct {
        bool next;
        const char* shown;
    } steps[] = {{true, "b.net"}, {true, "c.net"}, {true, "a.net"}, {false, "c.net"}, {false, "b.net"}};
    for (const auto& s : steps) {
        click(s.next ? w->nextTargetButton : w->previousTargetButton);
        EXPECT_EQ(w->targetBox->text(), QLatin1String(s.shown));
    }
    // An empty list leaves the box empty.
    game.dataList.clear();
    // With no entries, the box is emptied instead of keeping its last text.
    click(w->nextTargetButton);
    EXPECT_EQ(w->targetBox->text(), QString());
}

TEST_F(LookupTest, EachLookupShowsWhatItReveals)
{
    crackIntoMask(makeServer("99.9.9.9", "vault.org", "quartz", 0, 1, 25));
    const struct {
        bool advanced;
        const char* typed;
        const char* boxAfter;
        QStringList shown;
    } cases[] = {
        {false, "  MAIL.Corvex.COM ", "mail.corvex.com", {"33.3.3.3", "Mail.Corvex.com", "Unknown", "27", "Unknown"}},
        {true, "  MAIL.Corvex.COM ", "mail.corvex.com", {"33.3.3.3", "Mail.Corvex.com", "900", "27", "2"}},
        {true, "99.9.9.9", "99.9.9.9", {"99.9.9.9", "vault.org", "0", "25", "1"}},
    };
    for (const auto& c : cases) {
        LookupWindow* w = c.advanced ? static_cast<LookupWindow*>(showTool<AdvancedLookupWindow>())
                                     : static_cast<LookupWindow*>(showTool<BasicLookupWindow>());
        EXPECT_FALSE(w->resultPanel->isVisible());
        type(w->targetBox, QLatin1String(c.typed));
        click(w->lookUpButton);
        EXPECT_EQ(w->targetBox->text(), QLatin1String(c.boxAfter)) << c.typed;
        EXPECT_TRUE(w->resultPanel->isVisible()) << c.typed;
        EXPECT_EQ(values(w), c.shown) << c.typed;
        // currentServer keeps the record found, so its address matches the first value shown.
        EXPECT_EQ(w->currentServer.address, c.shown.front());
        w->close();
        flushDeletes();
    }
    // No case shows a message, including the mask-file lookup.
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(LookupTest, EmptyAndUnknownTargetsSayUnableToConnect)
{
    AdvancedLookupWindow* w = showTool<AdvancedLookupWindow>();
    EXPECT_EQ(values(w), QStringList({"IP Address:", "Hostname:", "Money:", "Tracetime:", "Files:"}));
    w->targetBox->setText(QStringLiteral("vault.org"));
    w->lookUp();
    ASSERT_TRUE(w->resultPanel->isVisible());

    // Empty: the message, and the result stays.
    recorder.calls.clear();
    // Input of only spaces gives the not-found message but changes nothing else: the earlier
    // result stays and the box keeps its spaces untrimmed.
    type(w->targetBox, QStringLiteral("   "));
    click(w->lookUpButton);
    EXPECT_EQ(messages(), QStringList({Unknown}));
    EXPECT_TRUE(w->resultPanel->isVisible());
    EXPECT_EQ(w->targetBox->text(), QStringLiteral("   "));

    // "Enter Target" as it stands finds nothing: the result goes.
    recorder.calls.clear();
    // "Enter Target" is lowercased like any other input, finds no server, and hides the earlier
    // result.
    w->targetBox->setText(QStringLiteral("Enter Target"));
    click(w->lookUpButton);
    EXPECT_EQ(messages(), QStringList({Unknown}));
    EXPECT_FALSE(w->resultPanel->isVisible());
    EXPECT_EQ(w->targetBox->text(), QStringLiteral("enter target"));

    // No ENTER shortcut.
    recorder.calls.clear();
    w->targetBox->setText(QStringLiteral("vault.org"));
    // Return does nothing here, unlike the cracker's target box, so no lookup runs and nothing is
    // recorded.
    QTest::keyClick(w->targetBox, Qt::Key_Return);
    EXPECT_FALSE(w->resultPanel->isVisible());
    EXPECT_TRUE(recorder.calls.isEmpty());
}

TEST_F(LookupTest, LookupDuringATraceLeavesTheTraceAlone)
{
    // A trace with key 4 is running before the lookup, so every trace field can be compared
    // afterwards.
    Trace::startTrace(game.serverTable[9], 4, TraceOwner::Cracker);
    const TraceStateRecord before = game.traceState;
    BasicLookupWindow* w = showTool<BasicLookupWindow>();
    w->targetBox->setText(QStringLiteral("vault.org"));
    click(w->lookUpButton);
    EXPECT_TRUE(w->resultPanel->isVisible());
    const TraceStateRecord& after = game.traceState;
    EXPECT_EQ(after.running, before.running);
    EXPECT_EQ(after.owner, before.owner);
    EXPECT_EQ(after.secondsLeft, before.secondsLeft);
    EXPECT_EQ(after.ownerKey, before.ownerKey);
}

TEST_F(LookupTest, MenuEntriesShowTheOpenWindowUnchanged)
{
    for (const char* entry : {"Basic Lookup", "IP Lookup"}) {
        // Choosing an entry while its window is open brings that same window back. The typed text
        // survives and only one window carries the name.
        ASSERT_TRUE(openToolEntry(QLatin1String(entry)));
        // "IP Lookup" opens the xALookup window, and "Basic Lookup" opens xBLookup.
        auto* w = qobject_cast<LookupWindow*>(findToolWindow(
            entry == QLatin1String("IP Lookup") ? QStringLiteral("xALookup") : QStringLiteral("xBLookup")));
        ASSERT_NE(w, nullptr) << entry;
        w->targetBox->setText(QStringLiteral("kept"));
        ASSERT_TRUE(openToolEntry(QLatin1String(entry)));
        flushDeletes();
        EXPECT_EQ(openToolWindows(w->objectName()).size(), 1) << entry;
        EXPECT_EQ(w->targetBox->text(), QStringLiteral("kept")) << entry;
    }
}
