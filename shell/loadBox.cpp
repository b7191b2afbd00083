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

const Control<Load> Layout[] = {
    // name          member               kind                 left   top  width height  font      text colour
    {"File1",       &Load::File1,     Kind::List,          1320, 3240, 2295, 1980, Text,     LightGrey, Black},
    {"lblAgentCap", {},                  Kind::Label,         3720, 3240, 2400,  180, TextBold, White, NoColour, Left,
     nullptr, "Agent"},
    {"lblAgent",    &Load::lblAgent,  Kind::Label,         3720, 3420, 2400,  255, Text, PaleGreen, NoColour, Left,
     nullptr, "None Specified", true, PlainText},
    {"lblCashCap",  {},                  Kind::Label,         3720, 3720, 2400,  180, TextBold, White, NoColour, Left,
     nullptr, "Cash"},
    {"lblCash",     &Load::lblCash,   Kind::Label,         3720, 3900, 2400,  255, Text, PaleGreen, NoColour, Left,
     nullptr, "0", true, PlainText},
    {"iDelete",     &Load::iDelete,   Kind::PictureButton, 3720, 4200,  870,  225, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, Scaled},
    {"iConfirm",    &Load::iConfirm,  Kind::PictureButton, 3720, 4560,  870,  225, {}, NoColour, NoColour, {},
     nullptr, nullptr, false, Scaled},
    {"iLoad",       &Load::iLoad,     Kind::PictureButton, 3720, 4920,  600,  225, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, Scaled},
};

} // namespace

Load::Load(QWidget* parent)
    : QWidget(parent)
{
    buildControls(this, this, Layout);

    tmrConfirm.setSingleShot(true);
    tmrConfirm.setInterval(Durations::DeleteConfirmMs);
    connect(&tmrConfirm, &QTimer::timeout, this, &Load::hideDeleteConfirm);

    connect(File1, &QListWidget::currentRowChanged, this, [this] { fileChosen(); });
    // A click on the file already chosen reads it again: the career may have been saved since.
    connect(File1, &QListWidget::itemClicked, this, [this] { fileChosen(); });
    connect(File1, &QListWidget::itemDoubleClicked, this, [this] { loadChosenCareer(); });
    connect(iLoad, &PictureButton::clicked, this, &Load::loadChosenCareer);
    connect(iDelete, &PictureButton::clicked, this, &Load::deleteClicked);
    connect(iConfirm, &PictureButton::clicked, this, &Load::confirmClicked);
}

void Load::loadPictures()
{
    iLoad->loadPictures(QStringLiteral("\\id\\m-04.imz"), QStringLiteral("\\id\\m-s04.imz"));
    iDelete->loadPictures(QStringLiteral("\\id\\m-07.imz"), QStringLiteral("\\id\\m-s07.imz"));
    iConfirm->loadPictures(QStringLiteral("\\id\\m-08.imz"), QStringLiteral("\\id\\m-s08.imz"));
    loadBackgroundWhileShown(this, QStringLiteral("\\id\\a-02.imz"));
}

void Load::rememberRestPositions()
{
    for (PictureButton* button : {iLoad, iDelete, iConfirm})
        button->rememberRestPosition();
}

void Load::refreshFileList()
{
    const QString chosen = chosenFile();
    const QSignalBlocker quiet(File1);
    File1->clear();
    File1->addItems(SavedFolder::listSavedGames());
    const QList<QListWidgetItem*> same = File1->findItems(chosen, Qt::MatchExactly);
    if (!chosen.isEmpty() && !same.isEmpty())
        File1->setCurrentItem(same.first());
}

QString Load::chosenFile() const
{
    const QListWidgetItem* item = File1->currentItem();
    return item ? item->text() : QString();
}

void Load::fileChosen()
{
    const QString name = chosenFile();
    if (name.isEmpty())
        return;
    const SavedGame::AgentSummary summary = Career::previewCareer(name);
    lblAgent->setText(summary.agent);
    lblCash->setText(QString::number(summary.score));
}

void Load::clearPreview()
{
    lblAgent->setText(QString::fromLatin1(controlRow(Layout, "lblAgent").text));
    lblCash->setText(QString::fromLatin1(controlRow(Layout, "lblCash").text));
}

void Load::loadChosenCareer()
{
    const QString name = chosenFile();
    if (name.isEmpty()) {
        desktop().showMessage(QStringLiteral("No File Selected"), QStringLiteral("Please select a file to load."), 0);
        return;
    }
    if (Career::loadCareer(name))
        emit careerLoaded();
}

void Load::deleteClicked()
{
    iConfirm->show();
    tmrConfirm.start();
}

void Load::hideDeleteConfirm()
{
    iConfirm->hide();
    tmrConfirm.stop();
}

void Load::confirmClicked()
{
    tmrConfirm.stop();
    iConfirm->hide();
    const QString name = chosenFile();
    if (name.isEmpty()) {
        desktop().showMessage(QStringLiteral("No File Selected"), QStringLiteral("Please select a file to delete."),
                               0);
        return;
    }
    if (!Career::deleteCareer(name))
        return;
    refreshFileList();
    // The deleted career is no longer there to preview.
    clearPreview();
}
