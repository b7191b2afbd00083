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
constexpr int PanelTop = DataListPanel::Top;

const Control<DataListPanel> Layout[] = {
    // name        member                    kind                  left              top  width height  font
    {"List1",    &DataListPanel::List1,    Kind::List,           420 - PanelLeft, 4035 - PanelTop, 2055, 2955, Text},
    {"iListBar", &DataListPanel::iListBar, Kind::Picture,        360 - PanelLeft, 3840 - PanelTop, 2130,  120, {},
     NoColour, NoColour, {}, "\\id\\w-listbar.imz"},
    {"iDelete",  &DataListPanel::iDelete,  Kind::PictureButton,  480 - PanelLeft, 7080 - PanelTop, 1155,  120, {},
     NoColour, NoColour, {}, "\\id\\w-delete.imz", nullptr, true, Scaled},
    {"iAdd",     &DataListPanel::iAdd,     Kind::PictureButton, 1920 - PanelLeft, 7080 - PanelTop,  570,  120, {},
     NoColour, NoColour, {}, "\\id\\w-add.imz", nullptr, true, Scaled},
    {"txtAdd",   &DataListPanel::txtAdd,   Kind::TextBox,        300 - PanelLeft, 6975 - PanelTop, 1575,  285, Text,
     AddBoxBlue, AddBoxGrey, {}, nullptr, nullptr, false},
};

} // namespace

DataListPanel::DataListPanel(QWidget* parent)
    : QWidget(parent)
{
    buildControls(this, this, Layout);
    List1->installEventFilter(this);
    txtAdd->installEventFilter(this);
    connect(iAdd, &PictureButton::clicked, this, &DataListPanel::addClicked);
    connect(txtAdd, &QLineEdit::returnPressed, this, &DataListPanel::addClicked);
    connect(iDelete, &PictureButton::clicked, this, &DataListPanel::deleteClicked);
}

void DataListPanel::refreshDataList()
{
    List1->clear();
    List1->addItems(gameState().dataList);
}

void DataListPanel::chooseFirstEntry()
{
    List1->setFocus();
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

void DataListPanel::makeWay()
{
    txtAdd->hide();
    hide();
}

void DataListPanel::showList()
{
    show();
}

void DataListPanel::rememberRestPositions()
{
    iAdd->rememberRestPosition();
    iDelete->rememberRestPosition();
}

// The first click opens the add box; the next one, or ENTER in it, adds its text and closes it.
void DataListPanel::addClicked()
{
    if (txtAdd->isHidden()) {
        txtAdd->show();
        txtAdd->setFocus();
        return;
    }
    emit addRequested(txtAdd->text().trimmed());
    txtAdd->clear();
    txtAdd->hide();
}

void DataListPanel::deleteClicked()
{
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    if (!selected.isEmpty())
        emit deleteRequested(List1->row(selected.first()));
}

bool DataListPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == List1 || watched == txtAdd)
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        emit escapePressed();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
