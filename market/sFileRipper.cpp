/*
 * Runs a window registered as sFileRipper that copies the selected file name, gfile, into the held
 * slot gxfile. Opening with gxfile blank and gfile set shows gfile and the copy button i7, and
 * already writes gxfile. Pressing i7 writes the shown name again and reveals the notes Label1 and
 * Label3. showsStoredFile reports the window open with Label3 showing. fileSold hides i7 so the
 * file cannot be copied again, and findFileRipper finds the open window by its registry name.
 */
#include "market/sFileRipper.h"

#include "core/GameState.h"
#include "ui/controlTable.h"
#include "ui/pictureButton.h"

#include <QLabel>

using namespace Controls;

namespace {

const QString NoFile = QStringLiteral("No File Selected");

const Control<sFileRipper> Layout[] = {
    // name       member                kind                 left   top  width height  font
    {"Label4",  &sFileRipper::Label4,  Kind::Label,          120,  960, 3495, 2055, {}, NoColour, 0xff0a0a0a},
    {"theFile", &sFileRipper::theFile, Kind::Label,          240,  720, 3255,  255, {"Verdana", 9.75, true}, PaleGreen,
     NoColour, Qt::AlignHCenter, nullptr, "File held in memory", true, PlainText},
    {"i7",      &sFileRipper::i7,      Kind::PictureButton, 1200,  960, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-copyfile.imz", nullptr, false},
    {"Label1",  &sFileRipper::Label1,  Kind::Label,          240, 1320, 3255,  615, {"Verdana", 8.25}, White, NoColour,
     Qt::AlignHCenter, nullptr,
     "This file is now temporarily stored in the memory of File Ripper. You can now sell this file at the Black "
     "Market.",
     false, WordWrap},
    {"Label3",  &sFileRipper::Label3,  Kind::Label,          240, 2160, 3255,  855, {"Verdana", 8.25}, White, NoColour,
     Qt::AlignHCenter, nullptr,
     "Now that file is stored by File Ripper, it is safe to Disconnect from the server where this file is stored, "
     "without losing the file.",
     false, WordWrap},
};

} // namespace

sFileRipper::sFileRipper(QWidget* parent)
    : ToolWindow(QStringLiteral("sFileRipper"), parent)
{
    buildControls(this, this, Layout);
    connect(i7, &PictureButton::clicked, this, &sFileRipper::copyFile);
}

void sFileRipper::openingSteps()
{
    showSelectedFile();
}

void sFileRipper::showSelectedFile()
{
    GameState& game = Game();
    // Anything already in gxfile leaves the window as built and ignores gfile.
    if (!game.gxfile.trimmed().isEmpty())
        return;
    if (game.gfile.trimmed().isEmpty()) {
        hideStoredFileNotes();
        return;
    }
    Label1->hide();
    Label3->hide();
    i7->show();
    m_shownFile = game.gfile;
    theFile->setText(m_shownFile);
    game.gxfile = game.gfile;
}

void sFileRipper::showStoredFileNotes()
{
    Label1->show();
    Label3->show();
}

void sFileRipper::hideStoredFileNotes()
{
    Label1->hide();
    Label3->hide();
    theFile->setText(NoFile);
    i7->hide();
}

void sFileRipper::copyFile()
{
    if (i7->isHidden())
        return;
    // Writes the name captured at opening, not gfile as it is now.
    Game().gxfile = m_shownFile;
    showStoredFileNotes();
}

void sFileRipper::fileSold()
{
    i7->hide();
}

bool sFileRipper::showsStoredFile() const
{
    // Label3 is the marker: copyFile shows it, the hide paths hide it, and fileSold leaves it
    // showing.
    return isOpen() && !Label3->isHidden();
}

sFileRipper* findFileRipper()
{
    return qobject_cast<sFileRipper*>(findToolWindow(QStringLiteral("sFileRipper")));
}
