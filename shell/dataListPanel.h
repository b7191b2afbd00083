#pragma once
// The control center's data list: the agent's notes (addresses, passwords) as dataList holds them,
// the bar above them, DELETE and ADD, and the add box that ADD opens. The control center changes
// dataList; the panel shows it and passes on what the player asks for.

#include <QWidget>

class PictureButton;
class QLabel;
class QLineEdit;
class QListWidget;

class DataListPanel : public QWidget {
    Q_OBJECT
public:
    // Where the panel stands in the control center's design area, in twips: around the list, its
    // bar, its buttons and the add box.
    static constexpr int Left = 300;
    static constexpr int Top = 3840;
    static constexpr int Width = 2190;
    static constexpr int Height = 3420;

    explicit DataListPanel(QWidget* parent = nullptr);

    // Shows dataList again after it changed.
    void refreshDataList();
    // The list takes the keyboard with its first entry chosen, as after an entry was deleted.
    void chooseFirstEntry();
    // Makes way for a tools list unfolding over it: the panel hides and an open add box closes.
    void makeWay();
    // The list, its bar and its buttons show again; the add box stays closed.
    void showList();
    // Where the buttons come back to after a press.
    void rememberRestPositions();

    QListWidget* entryList = nullptr;
    QLabel* listBar = nullptr;
    PictureButton* deleteButton = nullptr;
    PictureButton* addButton = nullptr;
    QLineEdit* newEntryBox = nullptr;

signals:
    // The add box was closed with a text (trimmed) to add to dataList.
    void addRequested(const QString& text);
    // DELETE with an entry chosen: its row.
    void deleteRequested(int row);
    // ESCAPE in the list or the add box.
    void escapePressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addClicked();
    void deleteClicked();
};
