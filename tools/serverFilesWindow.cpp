#include "tools/serverFilesWindow.h"

#include "ui/controlTable.h"
#include "ui/pictureButton.h"
#include "ui/twips.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

using namespace Controls;

namespace {

constexpr QRgb EntryFill = 0xff3e8a72;   // red 62, green 138, blue 114
const Font Entry{"Verdana", 9.75, true};
const Font Data{"Verdana", 8.25, true};
const Font Plain{"Verdana", 8.25};

const Control<ServerFilesWindow> Layout[] = {
    // name       member             kind                 left   top  width height  font
    {"FileSel", &ServerFilesWindow::FileSel,  Kind::Panel,           420,  600, 2925,  510, {}, NoColour, White, {},
     nullptr, nullptr, false},
    {"Shape1",  &ServerFilesWindow::Shape1,   Kind::Panel,           480,  660, 2775,  375, {}, NoColour, EntryFill},
    {"f1",      &ServerFilesWindow::f1,       Kind::PictureButton,   480,  660, 2775,  375, Entry, White, NoColour,
     Qt::AlignCenter, nullptr, nullptr, true, NoSink},
    {"Shape2",  &ServerFilesWindow::Shape2,   Kind::Panel,           480, 1260, 2775,  375, {}, NoColour, EntryFill, {},
     nullptr, nullptr, false},
    {"f2",      &ServerFilesWindow::f2,       Kind::PictureButton,   480, 1260, 2775,  375, Entry, White, NoColour,
     Qt::AlignCenter, nullptr, nullptr, false, NoSink},
    {"ff",      &ServerFilesWindow::ff,       Kind::Label,           120, 2820, 3495,  255, Data, PaleGreen, NoColour,
     Qt::AlignCenter, nullptr, nullptr, true, PlainText},
    {"Label1",  {},                Kind::Label,           480, 1800, 3000,  240, Data, White, NoColour, {},
     nullptr, "To copy a file..."},
    {"Label2",  {},                Kind::Label,           480, 2040, 3000,  240, Plain, White, NoColour, {},
     nullptr, "Click on the File you want"},
    {"Label3",  {},                Kind::Label,           480, 2280, 3000,  240, Plain, White, NoColour, {},
     nullptr, "Open 'File Ripper' and Copy"},
    {"Label4",  {},                Kind::Label,           480, 2520, 3000,  240, Plain, White, NoColour, {},
     nullptr, "Go to the Black Market"},
};

// A filled entry with its pale green border, 2 wide.
void frameEntry(QFrame* shape)
{
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape->setLineWidth(2);
    QPalette palette = shape->palette();
    palette.setColor(QPalette::WindowText, QColor(133, 194, 168));
    shape->setPalette(palette);
}

} // namespace

ServerFilesWindow::ServerFilesWindow(QWidget* parent)
    : ToolWindow(QLatin1String(Key), parent)
{
    buildControls(this, this, Layout);
    frameEntry(Shape1);
    frameEntry(Shape2);
    f1->setAutoHover(false);
    f2->setAutoHover(false);
    connect(f1, &PictureButton::clicked, this, [this] { selectFile(1); });
    connect(f2, &PictureButton::clicked, this, [this] { selectFile(2); });
    // Seen before the frame's drag: a press on the background first drops the selection.
    installEventFilter(this);
}

void ServerFilesWindow::openingSteps()
{
    server = gameState().viewedServer;
    Head->setText(QStringLiteral("Files (") + server.ip + QStringLiteral(")"));
    gone1 = true;
    gone2 = true;
    showOfferedFiles();
}

void ServerFilesWindow::windowActivated()
{
    showOfferedFiles();
}

void ServerFilesWindow::closingSteps()
{
    gameState().selectedFile.clear();
}

bool ServerFilesWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::MouseButtonPress
        && !childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
        selectFile(0);
    return ToolWindow::eventFilter(watched, event);
}

void ServerFilesWindow::showOfferedFiles()
{
    if (gone1) {
        f1->show();
        Shape1->show();
    }
    f2->hide();
    Shape2->hide();
    if (server.filecount == 1) {
        ff->setText(QStringLiteral("1 File") + (gone1 ? QString() : QStringLiteral(" (File Already Ripped)")));
    }
    if (server.filecount == 2) {
        if (gone2) {
            f2->show();
            Shape2->show();
        }
        QString count = QStringLiteral("2 Files");
        if (!gone1 && !gone2)
            count += QStringLiteral(" (Both Files Ripped)");
        else if (!gone1 || !gone2)
            count += QStringLiteral(" (One Already Ripped)");
        ff->setText(count);
    }
    f1->setText(server.file1.trimmed());
    f2->setText(server.file2.trimmed());
}

void ServerFilesWindow::hideSoldFile(const QString& name)
{
    // Names compare trimmed and without regard to case, on both sides.
    const QString sold = name.trimmed().toLower();
    const struct {
        const QString& name;
        PictureButton* label;
        QFrame* shape;
        bool* onOffer;
    } entries[] = {{server.file1, f1, Shape1, &gone1}, {server.file2, f2, Shape2, &gone2}};
    for (const auto& entry : entries) {
        if (entry.name.trimmed().toLower() != sold)
            continue;
        entry.label->hide();
        entry.shape->hide();
        FileSel->hide();
        *entry.onOffer = false;
    }
}

void ServerFilesWindow::selectFile(int index)
{
    GameState& game = gameState();
    if (index == 1 || index == 2) {
        QFrame* shape = index == 1 ? Shape1 : Shape2;
        FileSel->move(shape->pos() - QPoint(tw(60), tw(60)));
        game.selectedFile = (index == 1 ? server.file1 : server.file2).trimmed();
        game.heldFile.clear();
        ff->setText(QStringLiteral("File #%1 Selected").arg(index));
        FileSel->show();
        return;
    }
    FileSel->hide();
    showOfferedFiles();
    game.selectedFile.clear();
}
