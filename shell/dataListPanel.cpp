/*
 * Builds the data list panel's controls from a layout table placed relative to the panel's own
 * corner, then turns player actions into signals. ADD first opens the add box, and a second ADD or
 * ENTER emits the trimmed text. DELETE emits the first selected row, and ESCAPE in the list or the
 * box emits escapePressed. The panel never edits dataList itself; refreshDataList rebuilds the
 * list widget from gameState().dataList after the owner has changed it.
 */
#include "shell/dataListPanel.h"

#include "core/GameState.h"
#include "ui/controlTable.h"
#include "ui/pictureButton.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace Controls;

namespace {

const Font Text = {"Verdana", 8.25, true};
constexpr QRgb AddBoxGrey = 0xff181818;
constexpr QRgb AddBoxBlue = 0xff4080ff;

// Rows in twips of the control center's design area, less the panel's own place in it.
constexpr int PanelLeft = DataListPanel::Left;
// Subtracting the panel's corner turns design-area twips into panel twips: List1 at 420, 4035
// lands at 420 - 300 = 120, 4035 - 3840 = 195.
constexpr int PanelTop = DataListPanel::Top;

// clang-format off
const Control<DataListPanel> Layout[] = {
    // name      member                        kind                             left              top width height  font
    {"List1",    &DataListPanel::entryList,    Kind::List,           420 - PanelLeft, 4035 - PanelTop, 2055, 2955, Text},
    {"iListBar", &DataListPanel::listBar,      Kind::Picture,        360 - PanelLeft, 3840 - PanelTop, 2130,  120, {},
     NoColour, NoColour, {}, "\\id\\w-listbar.imz"},
    {"iDelete",  &DataListPanel::deleteButton, Kind::PictureButton,  480 - PanelLeft, 7080 - PanelTop, 1155,  120, {},
     NoColour, NoColour, {}, "\\id\\w-delete.imz", nullptr, true, Scaled},
    {"iAdd",     &DataListPanel::addButton,    Kind::PictureButton, 1920 - PanelLeft, 7080 - PanelTop,  570,  120, {},
     NoColour, NoColour, {}, "\\id\\w-add.imz", nullptr, true, Scaled},
    {"txtAdd",   &DataListPanel::newEntryBox,  Kind::TextBox,        300 - PanelLeft, 6975 - PanelTop, 1575,  285, Text,
     AddBoxBlue, AddBoxGrey, {}, nullptr, nullptr, false},
};
// clang-format on

} // namespace

DataListPanel::DataListPanel(QWidget* parent)
    : QWidget(parent)
{
    buildControls(this, this, Layout);
    // The filters let eventFilter see ESCAPE before the list or the line edit handles it.
    entryList->installEventFilter(this);
    newEntryBox->installEventFilter(this);
    connect(addButton, &PictureButton::clicked, this, &DataListPanel::addClicked);
    connect(newEntryBox, &QLineEdit::returnPressed, this, &DataListPanel::addClicked);
    connect(deleteButton, &PictureButton::clicked, this, &DataListPanel::deleteClicked);
}

void DataListPanel::refreshDataList()
{
    // Clearing first keeps a refresh from appending a second copy of every entry.
    entryList->clear();
    entryList->addItems(gameState().dataList);
}

void DataListPanel::chooseFirstEntry()
{
    entryList->setFocus();
    // An empty list still takes focus but has no row to choose.
    if (entryList->count() > 0)
        entryList->setCurrentRow(0);
}

void DataListPanel::makeWay()
{
    newEntryBox->hide();
    hide();
}

void DataListPanel::showList()
{
    show();
}

void DataListPanel::rememberRestPositions()
{
    addButton->rememberRestPosition();
    deleteButton->rememberRestPosition();
}

// The first click opens the add box; the next one, or ENTER in it, adds its text and closes it.
void DataListPanel::addClicked()
{
    if (newEntryBox->isHidden()) {
        newEntryBox->show();
        newEntryBox->setFocus();
        return;
    }
    // Whitespace-only text is emitted as an empty string, so "  " becomes "".
    emit addRequested(newEntryBox->text().trimmed());
    newEntryBox->clear();
    newEntryBox->hide();
}

void DataListPanel::deleteClicked()
{
    const QList<QListWidgetItem*> selected = entryList->selectedItems();
    // With several items selected, only the first one's row is sent; with none, nothing is
    // emitted.
    if (!selected.isEmpty())
        emit deleteRequested(entryList->row(selected.first()));
}

bool DataListPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == entryList || watched == newEntryBox)
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        emit escapePressed();
        // Returning true consumes the key, so the watched widget never gets it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
