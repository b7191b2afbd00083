#pragma once
// The board window: the hacker, news or chat board as a list. Opening a post shows it in a news
// viewer; opening a nickname starts a chat. Each board has a window of its own.

#include "ui/toolWindow.h"
#include "world/Bas_Servers.h"

class PictureButton;
class QListWidget;

class sServer : public ToolWindow {
    Q_OBJECT
public:
    // mode: "Hacker", "News" or "Chat".
    explicit sServer(const QString& mode, QWidget* parent = nullptr);

    QString ServerMode;

    // Fills the heading and the list from the board as it is now; the selection is lost.
    // keepRows (activation): rows already shown stay as they are, so a selection or a click
    // survives; when posts arrived, the selection follows its post to its new row.
    void fillBoard(bool keepRows = false);
    // The row-to-slot table.
    void clearRowSlots();
    void addRowSlot(int slot);
    void shiftRowSlotsBack();
    int matrixEntry(int i) const { return m_matrix.entry(i); }
    // Opens the selected entry: a post in a news viewer (the post the row shows, also when the
    // board moved on since the list was filled), a nickname in a chat window.
    void openSelectedEntry();
    int Revise(int t) const;
    // Rows of the list that are not blank, among the first 12.
    int GetItems() const;

    void lowerButtonClicked() override;
    void showBoardInfo();
    void refreshBoard();

    QListWidget* List1 = nullptr;
    PictureButton* Image7 = nullptr;
    PictureButton* Image8 = nullptr;

protected:
    void openingSteps() override;
    void windowActivated() override;

private:
    Bas_Servers::RowSlotTable m_matrix;
};

// Lists the board's entries in the list box; for the hacker and news boards it fills the window's
// row-to-slot table as it goes. keepRows: as sServer::fillBoard.
void Fill_Board_List(int kind, QListWidget* list, sServer* window, bool keepRows = false);

// The open board window of that mode, nullptr when none is open.
sServer* findBoard(const QString& mode);
// Closes the board window of that mode if it is open.
void closeBoard(const QString& mode);
// Closes the board window of that mode if it is open and opens it afresh ("Hacker", "News", "Chat").
void Open_Board(const QString& mode);
