/*
 * Keeps a table of numbered window slots, each free or held by one window, and works out where a
 * window stands in each slot's corner of an area whose top-left is origin, or centred on the
 * screen. takeSlot fills the lowest free slot, Free_Window empties one, and slotPosition maps a
 * slot number to its corner. Init_Windows empties every entry, index 0 included, while the lookups
 * use 1 to SlotCount only.
 */
#include "ui/Bas_Window_Management.h"

#include <cmath>

namespace Bas_Window_Management {

namespace {
constexpr int LeftColumn = 3320;     // left edge of the left-hand slots
constexpr int RightEdge = 11250;     // right edge of the right-hand slots
constexpr int TopRow = 2360;         // top edge of the upper slots
constexpr int BottomEdge = 7680 + 1700;  // bottom edge of the lower slots
constexpr int CentreLift = 360;

bool validSlot(int slot)
{
    return slot >= 1 && slot <= SlotCount;
}
} // namespace

std::array<WindowSlot, SlotCount + 1>& WindowSlots()
{
    // One table for the whole program, made on the first call; index 0 is never handed out, so 0
    // can mean no slot.
    static std::array<WindowSlot, SlotCount + 1> table;
    return table;
}

void Init_Windows()
{
    for (WindowSlot& slot : WindowSlots()) {
        slot.window = nullptr;
        slot.free = true;
    }
}

int Find_Free_Slot()
{
    for (int i = 1; i <= SlotCount; ++i) {
        if (WindowSlots()[i].free)
            return i;
    }
    return 0;
}

int takeSlot(QObject* window)
{
    const int slot = Find_Free_Slot();
    if (slot != 0) {
        WindowSlots()[slot].window = window;
        WindowSlots()[slot].free = false;
    }
    return slot;
}

void Free_Window(int slot)
{
    if (!validSlot(slot))
        return;
    WindowSlots()[slot].window = nullptr;
    WindowSlots()[slot].free = true;
}

QObject* slotWindow(int slot)
{
    // QPointer gives nullptr once the held window is destroyed, even while the slot is still
    // marked taken.
    return validSlot(slot) ? WindowSlots()[slot].window.data() : nullptr;
}

QPoint topLeftPosition(QPoint origin, QSize)
{
    return origin + QPoint(LeftColumn, TopRow);
}

QPoint topRightPosition(QPoint origin, QSize size)
{
    // Right-aligns the window: one 2000 wide gets x = 11250 - 2000 = 9250 past origin.
    return origin + QPoint(RightEdge - size.width(), TopRow);
}

QPoint bottomLeftPosition(QPoint origin, QSize size)
{
    return origin + QPoint(LeftColumn, BottomEdge - size.height());
}

QPoint bottomRightPosition(QPoint origin, QSize size)
{
    return origin + QPoint(RightEdge - size.width(), BottomEdge - size.height());
}

QPoint slotPosition(int slot, QPoint origin, QSize size)
{
    switch (slot) {
    case 2: return topRightPosition(origin, size);
    case 3: return bottomLeftPosition(origin, size);
    case 4: return bottomRightPosition(origin, size);
    // Slot 1 and any number outside 2 to 4, 0 included, fall to the top-left corner.
    default: return topLeftPosition(origin, size);
    }
}

QPoint centerPosition(QSize screen, QPoint origin, QSize size)
{
    // Worked in single precision, as the positions always were; whole twips in the end.
    const float left = float(screen.width()) / 2.0f - float(size.width()) / 2.0f + float(origin.x());
    // Example: screen 15360 by 11520, window 4000 by 3000 and origin 0,0 give left 7680 - 2000 =
    // 5680 and top 5760 - 1500 - 360 = 3900; lround sends halves away from zero.
    const float top = float(screen.height()) / 2.0f - float(size.height()) / 2.0f - float(CentreLift) + float(origin.y());
    return QPoint(int(std::lround(left)), int(std::lround(top)));
}

} // namespace Bas_Window_Management
