/*
 * Checks the shared table of four tool-window slots and the twip positions it gives. A window
 * takes the lowest free slot, a full table gives 0, and freeing a slot makes it available again.
 * The corner and centred positions both shift by the play-area origin. The table is static and
 * outlives any one test, so the first test starts by freeing every slot.
 */
#include "ui/ToolSlots.h"

#include <QObject>
#include <gtest/gtest.h>

TEST(ToolSlotsTest, LowestFreeSlotIsTakenAndNoneLeftGivesZero)
{
    ToolSlots::freeAllSlots();
    QObject a, b, c, d, e, f;
    EXPECT_EQ(ToolSlots::takeSlot(&a), 1);
    EXPECT_EQ(ToolSlots::takeSlot(&b), 2);
    EXPECT_EQ(ToolSlots::takeSlot(&c), 3);
    EXPECT_EQ(ToolSlots::takeSlot(&d), 4);
    // With all four slots taken, 0 means none is free, and takeSlot on a full table returns 0
    // while slot 4 keeps its window.
    EXPECT_EQ(ToolSlots::findFreeSlot(), 0);
    EXPECT_EQ(ToolSlots::takeSlot(&e), 0);
    EXPECT_EQ(ToolSlots::slotWindow(4), &d);

    ToolSlots::freeSlot(2);
    EXPECT_TRUE(ToolSlots::windowSlots()[2].free);
    EXPECT_EQ(ToolSlots::slotWindow(2), nullptr);
    // Slot 2 is again the lowest free one, so the next window gets it while 1, 3 and 4 stay taken.
    EXPECT_EQ(ToolSlots::takeSlot(&f), 2);

    // Numbers outside 1-4 change nothing.
    for (int slot : {0, -1, 5, 99})
        ToolSlots::freeSlot(slot);
    EXPECT_EQ(ToolSlots::findFreeSlot(), 0);
    EXPECT_EQ(ToolSlots::slotWindow(0), nullptr);

    ToolSlots::freeAllSlots();
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(ToolSlots::windowSlots()[i].free);
        EXPECT_EQ(ToolSlots::slotWindow(i), nullptr);
    }
}

TEST(ToolSlotsTest, CornerPositionsFollowThePlayAreaOrigin)
{
    struct Case {
        int slot;
        QPoint origin;
        QSize size;
        QPoint expected;
    };
    const QSize standard(3765, 3465);
    const QSize proxy(3765, 1230);
    // The origin moves every corner by the same amount: slot 1 goes from (3320, 2360) to (3320 +
    // 1920, 2360 + 1440). A window 2235 twips shorter keeps slot 2's top, but slot 3 drops from
    // 5915 to 8150, the same 2235.
    const Case cases[] = {
        {1, {0, 0}, standard, {3320, 2360}},       {2, {0, 0}, standard, {7485, 2360}},
        {3, {0, 0}, standard, {3320, 5915}},       {4, {0, 0}, standard, {7485, 5915}},
        {1, {1920, 1440}, standard, {5240, 3800}}, {4, {1920, 1440}, standard, {9405, 7355}},
        {2, {0, 0}, proxy, {7485, 2360}},          {3, {0, 0}, proxy, {3320, 8150}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToolSlots::slotPosition(c.slot, c.origin, c.size), c.expected) << c.slot;
}

TEST(ToolSlotsTest, CentredPositionUsesTheWholeScreenAndTheOrigin)
{
    // 12000 x 9000 screen: 6000 - 1882.5 and 4500 - 1732.5 - 360, then the origin.
    EXPECT_EQ(ToolSlots::centerPosition({12000, 9000}, {0, 0}, {3765, 3465}), QPoint(4118, 2408));
    // A half twip comes out as the next whole one: 9600 - 1882.5 + 1920 gives 9637.5, shown as
    // 9638, and 7200 - 1732.5 - 360 + 1440 gives 6547.5, shown as 6548.
    EXPECT_EQ(ToolSlots::centerPosition({19200, 14400}, {1920, 1440}, {3765, 3465}), QPoint(9638, 6548));
    // Only the height changes: 4500 - 615 - 360 gives 3525, so the shorter window sits lower.
    EXPECT_EQ(ToolSlots::centerPosition({12000, 9000}, {0, 0}, {3765, 1230}), QPoint(4118, 3525));
}
