/*
 * Runs the File Ripper window, which moves the file selected on a server into the game's held-file
 * slot. Opening with nothing held and a file selected shows that file with the COPY FILE button
 * and already writes it to heldFile. COPY FILE writes it again and reveals the two notes. The Dark
 * Market reads showsStoredFile, so a file is offered only after the copy, and it calls fileSold
 * after a sale.
 */
#include "market/fileRipper.h"

#include "core/GameState.h"
#include "ui/controlTable.h"
#include "ui/pictureButton.h"

#include <QLabel>

using namespace Controls;

namespace {

const QString NoFile = QStringLiteral("No File Selected");

// clang-format off
const Control<FileRipper> Layout[] = {
    // name     member                             kind                 left   top width height  font
    {"Label4",  &FileRipper::notesBackdrop,        Kind::Label,          120,  960, 3495, 2055, {}, NoColour, 0xff0a0a0a},
    {"theFile", &FileRipper::fileNameLabel,        Kind::Label,          240,  720, 3255,  255, {"Verdana", 9.75, true}, PaleGreen,
     NoColour, Qt::AlignHCenter, nullptr, "File held in memory", true, PlainText},
    {"i7",      &FileRipper::copyFileButton,       Kind::PictureButton, 1200,  960, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-copyfile.imz", nullptr, false},
    {"Label1",  &FileRipper::storedNote,           Kind::Label,          240, 1320, 3255,  615, {"Verdana", 8.25}, White, NoColour,
     Qt::AlignHCenter, nullptr,
     "This file is now temporarily stored in the memory of File Ripper. You can now sell this file at the Black "
     "Market.",
     false, WordWrap},
    {"Label3",  &FileRipper::safeToDisconnectNote, Kind::Label,          240, 2160, 3255,  855, {"Verdana", 8.25}, White, NoColour,
     Qt::AlignHCenter, nullptr,
     "Now that file is stored by File Ripper, it is safe to Disconnect from the server where this file is stored, "
     "without losing the file.",
     false, WordWrap},
};
// clang-format on

} // namespace

FileRipper::FileRipper(QWidget* parent)
    : ToolWindow(QLatin1String(Key), parent)
{
    buildControls(this, this, Layout);
    connect(copyFileButton, &PictureButton::clicked, this, &FileRipper::copyFile);
}

void FileRipper::openingSteps()
{
    showSelectedFile();
}

void FileRipper::showSelectedFile()
{
    GameState& game = gameState();
    // With a file already held, the window stays as the layout built it and the selection is not
    // looked at.
    if (!game.heldFile.trimmed().isEmpty())
        return;
    if (game.selectedFile.trimmed().isEmpty()) {
        hideStoredFileNotes();
        return;
    }
    storedNote->hide();
    safeToDisconnectNote->hide();
    copyFileButton->show();
    m_shownFile = game.selectedFile;
    fileNameLabel->setText(m_shownFile);
    game.heldFile = game.selectedFile;
}

void FileRipper::showStoredFileNotes()
{
    storedNote->show();
    safeToDisconnectNote->show();
}

void FileRipper::hideStoredFileNotes()
{
    storedNote->hide();
    safeToDisconnectNote->hide();
    fileNameLabel->setText(NoFile);
    copyFileButton->hide();
}

void FileRipper::copyFile()
{
    if (copyFileButton->isHidden())
        return;
    // Stores the name shown at opening, so a selection changed since then does not change what is
    // held.
    gameState().heldFile = m_shownFile;
    showStoredFileNotes();
}

void FileRipper::fileSold()
{
    copyFileButton->hide();
}

bool FileRipper::showsStoredFile() const
{
    // The safe-to-disconnect note is the marker: copyFile shows it, hideStoredFileNotes and
    // showSelectedFile hide it, and fileSold leaves it showing.
    return isOpen() && !safeToDisconnectNote->isHidden();
}

FileRipper* findFileRipper()
{
    return qobject_cast<FileRipper*>(findToolWindow(QLatin1String(FileRipper::Key)));
}
