/*
 * Runs the main menu's load box. The box lists saved games, previews the chosen one's agent
 * codename and cash, loads it and deletes it after a confirm. Its controls come from the Layout
 * table through buildControls, which fills the member pointers the constructor then connects.
 * Every action reads the list's current item through chosenFile, and an empty name means no file
 * is chosen. DELETE only shows the confirm picture and starts deleteConfirmTimer, which hides the
 * picture again when it fires. Only CONFIRM deletes; it then rebuilds the list and resets the
 * preview.
 */
#include "shell/loadBox.h"

#include "career/Career.h"
#include "core/Desktop.h"
#include "core/Durations.h"
#include "persist/SavedFolder.h"
#include "ui/controlTable.h"
#include "ui/pictureButton.h"
#include "ui/pictures.h"

#include <QLabel>
#include <QListWidget>

using namespace Controls;

namespace {

const Font Text = {"Verdana", 8.25};
const Font TextBold = {"Verdana", 8.25, true};
constexpr QRgb LightGrey = 0xffc0c0c0;
constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;

// clang-format off
const Control<LoadBox> Layout[] = {
    // name         member                         kind                 left   top width height  font      text colour
    {"File1",       &LoadBox::savedGamesList,      Kind::List,          1320, 3240, 2295, 1980, Text,     LightGrey, Black},
    {"lblAgentCap", {},                            Kind::Label,         3720, 3240, 2400,  180, TextBold, White, NoColour, Left,
     nullptr, "Agent"},
    {"lblAgent",    &LoadBox::agentLabel,          Kind::Label,         3720, 3420, 2400,  255, Text, PaleGreen, NoColour, Left,
     nullptr, "None Specified", true, PlainText},
    {"lblCashCap",  {},                            Kind::Label,         3720, 3720, 2400,  180, TextBold, White, NoColour, Left,
     nullptr, "Cash"},
    {"lblCash",     &LoadBox::cashLabel,           Kind::Label,         3720, 3900, 2400,  255, Text, PaleGreen, NoColour, Left,
     nullptr, "0", true, PlainText},
    {"iDelete",     &LoadBox::deleteButton,        Kind::PictureButton, 3720, 4200,  870,  225, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, Scaled},
    {"iConfirm",    &LoadBox::confirmDeleteButton, Kind::PictureButton, 3720, 4560,  870,  225, {}, NoColour, NoColour, {},
     nullptr, nullptr, false, Scaled},
    {"iLoad",       &LoadBox::loadButton,          Kind::PictureButton, 3720, 4920,  600,  225, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, Scaled},
};
// clang-format on

} // namespace

LoadBox::LoadBox(QWidget* parent)
    : QWidget(parent)
{
    // This must run before the connects below, because they use the pointers it fills.
    buildControls(this, this, Layout);

    deleteConfirmTimer.setSingleShot(true);
    deleteConfirmTimer.setInterval(Durations::DeleteConfirmMs);
    connect(&deleteConfirmTimer, &QTimer::timeout, this, &LoadBox::hideDeleteConfirm);

    // Fires on both mouse and keyboard moves through the list, so the preview follows the
    // selection.
    connect(savedGamesList, &QListWidget::currentRowChanged, this, [this] { fileChosen(); });
    // A click on the file already chosen reads it again: the career may have been saved since.
    connect(savedGamesList, &QListWidget::itemClicked, this, [this] { fileChosen(); });
    connect(savedGamesList, &QListWidget::itemDoubleClicked, this, [this] { loadChosenCareer(); });
    connect(loadButton, &PictureButton::clicked, this, &LoadBox::loadChosenCareer);
    connect(deleteButton, &PictureButton::clicked, this, &LoadBox::deleteClicked);
    connect(confirmDeleteButton, &PictureButton::clicked, this, &LoadBox::confirmClicked);
}

void LoadBox::loadPictures()
{
    loadButton->loadPictures(QStringLiteral("\\id\\m-04.imz"), QStringLiteral("\\id\\m-s04.imz"));
    deleteButton->loadPictures(QStringLiteral("\\id\\m-07.imz"), QStringLiteral("\\id\\m-s07.imz"));
    confirmDeleteButton->loadPictures(QStringLiteral("\\id\\m-08.imz"), QStringLiteral("\\id\\m-s08.imz"));
    loadBackgroundWhileShown(this, QStringLiteral("\\id\\a-02.imz"));
}

void LoadBox::rememberRestPositions()
{
    for (PictureButton* button : {loadButton, deleteButton, confirmDeleteButton})
        button->rememberRestPosition();
}

void LoadBox::refreshFileList()
{
    const QString chosen = chosenFile();
    // Without the blocker, clear, addItems and setCurrentItem would emit currentRowChanged and
    // re-read saved careers. With it, the preview labels keep their text.
    const QSignalBlocker quiet(savedGamesList);
    savedGamesList->clear();
    savedGamesList->addItems(SavedFolder::listSavedGames());
    // For example, if "alpha" was chosen and is still saved, it is chosen again. If it has gone,
    // no row is current, and chosenFile then returns an empty string.
    const QList<QListWidgetItem*> same = savedGamesList->findItems(chosen, Qt::MatchExactly);
    if (!chosen.isEmpty() && !same.isEmpty())
        savedGamesList->setCurrentItem(same.first());
}

QString LoadBox::chosenFile() const
{
    const QListWidgetItem* item = savedGamesList->currentItem();
    // A null current item gives an empty name, which every caller treats as nothing chosen.
    return item ? item->text() : QString();
}

void LoadBox::fileChosen()
{
    const QString name = chosenFile();
    // With no file chosen, the preview keeps whatever it showed last.
    if (name.isEmpty())
        return;
    const SavedGame::AgentSummary summary = Career::previewCareer(name);
    agentLabel->setText(summary.codename);
    cashLabel->setText(QString::number(summary.cash));
}

void LoadBox::clearPreview()
{
    // Reads the texts back from the Layout rows ("None Specified" and "0") so the defaults live in
    // one place.
    agentLabel->setText(QString::fromLatin1(controlRow(Layout, "lblAgent").text));
    cashLabel->setText(QString::fromLatin1(controlRow(Layout, "lblCash").text));
}

void LoadBox::loadChosenCareer()
{
    const QString name = chosenFile();
    if (name.isEmpty()) {
        desktop().showMessage(QStringLiteral("No File Selected"), QStringLiteral("Please select a file to load."), 0);
        return;
    }
    // A failed load emits nothing, and this box shows no message of its own.
    if (Career::loadCareer(name))
        emit careerLoaded();
}

void LoadBox::deleteClicked()
{
    confirmDeleteButton->show();
    // start() restarts a running timer, so a second DELETE press gives the full confirm time
    // again.
    deleteConfirmTimer.start();
}

void LoadBox::hideDeleteConfirm()
{
    confirmDeleteButton->hide();
    deleteConfirmTimer.stop();
}

void LoadBox::confirmClicked()
{
    // Once pressed, the confirm is used up whether or not a file is chosen or the delete succeeds.
    deleteConfirmTimer.stop();
    confirmDeleteButton->hide();
    const QString name = chosenFile();
    if (name.isEmpty()) {
        desktop().showMessage(QStringLiteral("No File Selected"), QStringLiteral("Please select a file to delete."), 0);
        return;
    }
    // When the delete fails, the list and the preview stay as they were.
    if (!Career::deleteCareer(name))
        return;
    // The deleted name is no longer listed, so no row is left current after the refresh.
    refreshFileList();
    // The deleted career is no longer there to preview.
    clearPreview();
}
