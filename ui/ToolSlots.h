#pragma once
// The four tool-window slots around the control center's play area, and where a tool window
// stands in each of them. Positions and sizes are in twips.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <array>

namespace ToolSlots {

constexpr int SlotCount = 4;

struct WindowSlot {
    QPointer<QObject> window; // the window holding the slot, none when free
    bool free = true;
};

// Slots 1 (top-left), 2 (top-right), 3 (bottom-left), 4 (bottom-right); element 0 is unused.
std::array<WindowSlot, SlotCount + 1>& windowSlots();

// Every slot free, held by no window.
void freeAllSlots();
// The lowest free slot, 0 when all four are taken.
int findFreeSlot();
// Records the window in the lowest free slot and returns that slot; 0 (nothing recorded) when none is free.
int takeSlot(QObject* window);
// 0 or a number outside 1-4: nothing; otherwise the slot becomes free.
void freeSlot(int slot);
// The window holding a slot, nullptr for a free slot or a number outside 1-4.
QObject* slotWindow(int slot);

// Where a window of the given size stands in each corner of the play area whose top-left is origin.
QPoint topLeftPosition(QPoint origin, QSize size);
QPoint topRightPosition(QPoint origin, QSize size);
QPoint bottomLeftPosition(QPoint origin, QSize size);
QPoint bottomRightPosition(QPoint origin, QSize size);
// The corner position of slot 1-4; the top-left one for any other number.
QPoint slotPosition(int slot, QPoint origin, QSize size);
// Centre of the screen, lifted by 360 twips and offset by the play-area origin.
QPoint centerPosition(QSize screen, QPoint origin, QSize size);

} // namespace ToolSlots
