/*
 * Lists the files of the server held as the viewed one when the window opens, lets the user pick
 * one, and removes a file once it is sold. Clicking an entry moves the white marker around it and
 * puts its trimmed name into the game state's selectedFile, dropping any held file. A press on
 * bare background, or closing the window, clears the selection. hideSoldFile clears a matching
 * entry's offered flag, and showOfferedFiles rebuilds the count line from the flags and fileCount
 * on each opening and activation.
 */
#include "tools/serverFilesWindow.h"

#include "ui/controlTable.h"
#include "ui/pictureButton.h"
#include "ui/twips.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

using namespace Controls;

namespace {

// The fill of both entries; frameEntry adds their border.
constexpr QRgb EntryFill = 0xff3e8a72; // red 62, green 138, blue 114
const Font Entry{"Verdana", 9.75, true};
const Font Data{"Verdana", 8.25, true};
const Font Plain{"Verdana", 8.25};

// clang-format off
const Control<ServerFilesWindow> Layout[] = {
    // name     member                                kind                left   top width height  font
    {"FileSel", &ServerFilesWindow::selectionMarker,  Kind::Panel,         420,  600, 2925, 510, {}, NoColour, White, {},
     nullptr, nullptr, false},
    {"Shape1",  &ServerFilesWindow::firstFileFrame,   Kind::Panel,         480,  660, 2775, 375, {}, NoColour, EntryFill},
    {"f1",      &ServerFilesWindow::firstFileButton,  Kind::PictureButton, 480,  660, 2775, 375, Entry, White, NoColour,
     Qt::AlignCenter, nullptr, nullptr, true, NoSink},
    {"Shape2",  &ServerFilesWindow::secondFileFrame,  Kind::Panel,         480, 1260, 2775, 375, {}, NoColour, EntryFill, {},
     nullptr, nullptr, false},
    {"f2",      &ServerFilesWindow::secondFileButton, Kind::PictureButton, 480, 1260, 2775, 375, Entry, White, NoColour,
     Qt::AlignCenter, nullptr, nullptr, false, NoSink},
    {"ff",      &ServerFilesWindow::fileCountLabel,   Kind::Label,         120, 2820, 3495, 255, Data, PaleGreen, NoColour,
     Qt::AlignCenter, nullptr, nullptr, true, PlainText},
    {"Label1",  {},                                   Kind::Label,         480, 1800, 3000, 240, Data, White, NoColour, {},
     nullptr, "To copy a file..."},
    {"Label2",  {},                                   Kind::Label,         480, 2040, 3000, 240, Plain, White, NoColour, {},
     nullptr, "Click on the File you want"},
    {"Label3",  {},                                   Kind::Label,         480, 2280, 3000, 240, Plain, White, NoColour, {},
     nullptr, "Open 'File Ripper' and Copy"},
    {"Label4",  {},                                   Kind::Label,         480, 2520, 3000, 240, Plain, White, NoColour, {},
     nullptr, "Go to the Black Market"},
};
// clang-format on

// A filled entry with its pale green border, 2 wide.
void frameEntry(QFrame* shape)
{
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape->setLineWidth(2);
    QPalette palette = shape->palette();
    // A plain box frame draws in the WindowText colour, so this sets the border colour.
    palette.setColor(QPalette::WindowText, QColor(133, 194, 168));
    shape->setPalette(palette);
}

} // namespace

ServerFilesWindow::ServerFilesWindow(QWidget* parent)
    : ToolWindow(QLatin1String(Key), parent)
{
    buildControls(this, this, Layout);
    frameEntry(firstFileFrame);
    frameEntry(secondFileFrame);
    firstFileButton->setAutoHover(false);
    secondFileButton->setAutoHover(false);
    // Each entry selects by its number; 1 and 2 are the only indexes selectFile treats as a file.
    connect(firstFileButton, &PictureButton::clicked, this, [this] { selectFile(1); });
    connect(secondFileButton, &PictureButton::clicked, this, [this] { selectFile(2); });
    // Seen before the frame's drag: a press on the background first drops the selection.
    installEventFilter(this);
}

void ServerFilesWindow::openingSteps()
{
    // The server is copied into the member when the window opens, so later changes to the game
    // state don't show until it opens again.
    server = gameState().viewedServer;
    titleLabel->setText(QStringLiteral("Files (") + server.address + QStringLiteral(")"));
    // Each opening offers both files again.
    firstFileOffered = true;
    secondFileOffered = true;
    showOfferedFiles();
}

void ServerFilesWindow::windowActivated()
{
    // Each activation rewrites the count line, which also replaces a "File #n Selected" line.
    showOfferedFiles();
}

void ServerFilesWindow::closingSteps()
{
    // Once the window is gone, no file stays selected.
    gameState().selectedFile.clear();
}

bool ServerFilesWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only a press on the window itself that hits no child widget clears the selection. The event
    // still goes on to ToolWindow, so the frame's drag works as usual.
    if (watched == this && event->type() == QEvent::MouseButtonPress
        && !childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
        selectFile(0);
    return ToolWindow::eventFilter(watched, event);
}

void ServerFilesWindow::showOfferedFiles()
{
    // The first entry is only ever shown here, never hidden; hideSoldFile is what hides it.
    if (firstFileOffered) {
        firstFileButton->show();
        firstFileFrame->show();
    }
    // The second entry is hidden first and comes back only for a two-file server that still offers
    // it.
    secondFileButton->hide();
    secondFileFrame->hide();
    // For example, a one-file server whose file was ripped reads "1 File (File Already Ripped)". A
    // fileCount other than 1 or 2 leaves the count line as it was.
    if (server.fileCount == 1) {
        fileCountLabel->setText(QStringLiteral("1 File")
                                + (firstFileOffered ? QString() : QStringLiteral(" (File Already Ripped)")));
    }
    if (server.fileCount == 2) {
        if (secondFileOffered) {
            secondFileButton->show();
            secondFileFrame->show();
        }
        QString count = QStringLiteral("2 Files");
        // With two files, both ripped reads "2 Files (Both Files Ripped)" and exactly one ripped
        // reads "2 Files (One Already Ripped)".
        if (!firstFileOffered && !secondFileOffered)
            count += QStringLiteral(" (Both Files Ripped)");
        else if (!firstFileOffered || !secondFileOffered)
            count += QStringLiteral(" (One Already Ripped)");
        fileCountLabel->setText(count);
    }
    // Both names are set whatever the count, so a hidden entry still carries its text.
    firstFileButton->setText(server.firstFile.trimmed());
    secondFileButton->setText(server.secondFile.trimmed());
}

void ServerFilesWindow::hideSoldFile(const QString& name)
{
    // Names compare trimmed and without regard to case, on both sides.
    const QString sold = name.trimmed().toLower();
    // Pairs each file name with its widgets and flag so both entries pass through one check. A
    // name that matches both entries hides both.
    const struct {
        const QString& name;
        PictureButton* label;
        QFrame* shape;
        bool* onOffer;
    } entries[] = {{server.firstFile, firstFileButton, firstFileFrame, &firstFileOffered},
                   {server.secondFile, secondFileButton, secondFileFrame, &secondFileOffered}};
    for (const auto& entry : entries) {
        if (entry.name.trimmed().toLower() != sold)
            continue;
        entry.label->hide();
        entry.shape->hide();
        // The marker is hidden too, since it may be around the entry that was just hidden.
        selectionMarker->hide();
        *entry.onOffer = false;
    }
}

void ServerFilesWindow::selectFile(int index)
{
    GameState& game = gameState();
    if (index == 1 || index == 2) {
        QFrame* shape = index == 1 ? firstFileFrame : secondFileFrame;
        // The marker is 60 larger than an entry on each side, so it goes 60 up and left of the
        // entry's position. For entry 1 at 480,660 that gives 420,600, its place in Layout.
        selectionMarker->move(shape->pos() - QPoint(tw(60), tw(60)));
        // The trimmed name becomes the selection and any held file is dropped, so the File Ripper
        // starts from this file.
        game.selectedFile = (index == 1 ? server.firstFile : server.secondFile).trimmed();
        game.heldFile.clear();
        fileCountLabel->setText(QStringLiteral("File #%1 Selected").arg(index));
        selectionMarker->show();
        return;
    }
    // Any other index, 0 included, hides the marker, rewrites the count line and clears the
    // selection.
    selectionMarker->hide();
    showOfferedFiles();
    game.selectedFile.clear();
}
