/*
 * Tracks which of the four tool-window slots each window holds, and places a window in its slot's
 * corner or at the screen centre. takeSlot and freeSlot set the window pointer and the free flag
 * together, and slotWindow reads through QPointer, so a destroyed window reads as none. The corner
 * functions subtract the window's size from the right and bottom edges, so the window's far side
 * meets the edge.
 */
#include "ui/ToolSlots.h"

#include <cmath>

namespace ToolSlots {

namespace {
constexpr int LeftColumn = 3320;        // left edge of the left-hand slots
constexpr int RightEdge = 11250;        // right edge of the right-hand slots
constexpr int TopRow = 2360;            // top edge of the upper slots
constexpr int BottomEdge = 7680 + 1700; // bottom edge of the lower slots
constexpr int CentreLift = 360;

bool validSlot(int slot)
{
    return slot >= 1 && slot <= SlotCount;
}
} // namespace

std::array<WindowSlot, SlotCount + 1>& windowSlots()
{
    // Built on first use with every slot free, by WindowSlot's defaults.
    static std::array<WindowSlot, SlotCount + 1> table;
    return table;
}

void freeAllSlots()
{
    for (WindowSlot& slot : windowSlots()) {
        slot.window = nullptr;
        slot.free = true;
    }
}

int findFreeSlot()
{
    for (int i = 1; i <= SlotCount; ++i) {
        if (windowSlots()[i].free)
            return i;
    }
    return 0;
}

int takeSlot(QObject* window)
{
    // Reuses the lowest free number: after slots 1 and 2 are taken and 1 is freed, the next window
    // goes to 1.
    const int slot = findFreeSlot();
    if (slot != 0) {
        windowSlots()[slot].window = window;
        windowSlots()[slot].free = false;
    }
    return slot;
}

void freeSlot(int slot)
{
    if (!validSlot(slot))
        return;
    windowSlots()[slot].window = nullptr;
    windowSlots()[slot].free = true;
}

QObject* slotWindow(int slot)
{
    return validSlot(slot) ? windowSlots()[slot].window.data() : nullptr;
}

QPoint topLeftPosition(QPoint origin, QSize)
{
    return origin + QPoint(LeftColumn, TopRow);
}

QPoint topRightPosition(QPoint origin, QSize size)
{
    return origin + QPoint(RightEdge - size.width(), TopRow);
}

QPoint bottomLeftPosition(QPoint origin, QSize size)
{
    return origin + QPoint(LeftColumn, BottomEdge - size.height());
}

QPoint bottomRightPosition(QPoint origin, QSize size)
{
    // Example: a 3000 by 2000 window goes to 11250 - 3000 = 8250 and 9380 - 2000 = 7380 past
    // origin.
    return origin + QPoint(RightEdge - size.width(), BottomEdge - size.height());
}

QPoint slotPosition(int slot, QPoint origin, QSize size)
{
    switch (slot) {
    case 2:
        return topRightPosition(origin, size);
    case 3:
        return bottomLeftPosition(origin, size);
    case 4:
        return bottomRightPosition(origin, size);
    default:
        return topLeftPosition(origin, size);
    }
}

QPoint centerPosition(QSize screen, QPoint origin, QSize size)
{
    // Worked in single precision, as the positions always were; whole twips in the end.
    const float left = float(screen.width()) / 2.0f - float(size.width()) / 2.0f + float(origin.x());
    const float top
        = float(screen.height()) / 2.0f - float(size.height()) / 2.0f - float(CentreLift) + float(origin.y());
    // Float sums, then lround: a half twip rounds away from zero, so 2.5 gives 3 and -2.5 gives
    // -3.
    return QPoint(int(std::lround(left)), int(std::lround(top)));
}

} // namespace ToolSlots
