#pragma once
// The board window: the hacker, news or chat board as a list. Opening a post shows it in a news
// viewer; opening a nickname starts a chat. Each board has a window of its own.

#include "ui/toolWindow.h"
#include "world/BoardLists.h"

class PictureButton;
class QListWidget;

class BoardWindow : public ToolWindow {
    Q_OBJECT

public:
    // The window's key: its registry row, its object name and its screenshots go by it.
    static constexpr char Key[] = "sServer";
    // mode: "Hacker", "News" or "Chat".
    explicit BoardWindow(const QString& mode, QWidget* parent = nullptr);

    QString mode;

    // Fills the heading and the list from the board as it is now; the selection is lost.
    // keepRows (activation): rows already shown stay as they are, so a selection or a click
    // survives; when posts arrived, the selection follows its post to its new row.
    void fillList(bool keepRows = false);
    // The row-to-slot table.
    void clearRowSlots();
    void addRowSlot(int slot);
    void shiftRowSlotsBack();
    int rowSlot(int i) const { return m_rowSlots.entry(i); }
    // Opens the selected entry: a post in a news viewer (the post the row shows, also when the
    // board moved on since the list was filled), a nickname in a chat window.
    void openSelectedEntry();
    int listedSlot(int t) const;
    // Rows of the list that are not blank, among the first 12.
    int filledRowCount() const;

    void lowerButtonClicked() override;
    void showInformation();
    void refreshList();

    QListWidget* entryList = nullptr;
    PictureButton* infoButton = nullptr;
    PictureButton* refreshButton = nullptr;

protected:
    void openingSteps() override;
    void windowActivated() override;

private:
    BoardLists::RowSlotTable m_rowSlots;
};

// Lists the board's entries in the list box; for the hacker and news boards it fills the window's
// row-to-slot table as it goes. keepRows: as BoardWindow::fillList.
void fillBoardList(int kind, QListWidget* list, BoardWindow* window, bool keepRows = false);

// The open board window of that mode, nullptr when none is open.
BoardWindow* findBoard(const QString& mode);
// Closes the board window of that mode if it is open.
void closeBoard(const QString& mode);
// Closes the board window of that mode if it is open and opens it afresh ("Hacker", "News", "Chat").
void reopenBoard(const QString& mode);
