/*
 * Shows the catalogue's tools in a sorted list and keeps the name and price labels in step with
 * the selection through row changes, clicks and keys. Every action turns the selected row into a
 * 1-based index through selectedIndex. toolAt maps that index straight onto Catalogue, which works
 * only while Catalogue stays in the list's alphabetical order. A purchase reads the price back
 * from the cost label, checks cash and the tool's owned flag, then charges, sets the flag and
 * closes the window.
 */
#include "market/uSoftware.h"

#include "core/Desktop.h"
#include "core/GameState.h"
#include "core/LeadingNumber.h"
#include "ui/controlTable.h"
#include "ui/pictureButton.h"

#include <QEvent>
#include <QListWidget>

using namespace Controls;

namespace {

const Control<uSoftware> Layout[] = {
    // name      member             kind                 left   top  width height  font
    {"lis",    &uSoftware::lis,    Kind::List,           240,  600, 3255, 1200, {}, PaleGreen, Black},
    {"Label1", {},                 Kind::Label,          120, 1800,  495,  255, {}, White, NoColour, {}, nullptr, "Tool:"},
    {"lTool",  &uSoftware::lTool,  Kind::Label,          720, 1800, 6666,  255, {}, PaleGreen, NoColour, {}, nullptr,
     "Toolname", true, PlainText},
    {"Label3", {},                 Kind::Label,          120, 2040,  855,  255, {}, White, NoColour, {}, nullptr, "Cost:"},
    {"lCost",  &uSoftware::lCost,  Kind::Label,          720, 2040, 6015,  255, {}, PaleGreen, NoColour, {}, nullptr,
     "$cost", true, PlainText},
    {"Label4", {},                 Kind::Label,          120, 2400, 3495,  255, {}, White, NoColour, Qt::AlignHCenter,
     nullptr, "Click for a description..."},
    {"Image7", &uSoftware::Image7, Kind::PictureButton,  360, 2640, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-upgrade.imz"},
    {"Image8", &uSoftware::Image8, Kind::PictureButton, 1920, 2640, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-description.imz"},
};

// One shop entry: the list text, its price, the text the description button shows, and which
// OwnedTools flag a purchase sets.
struct Tool {
    const char* entry;
    qint16 price;
    const char* description;
    int flag;   // place in the "tools:" line
};

// In the list's alphabetical order, so a tool's place here is its index.
const Tool Catalogue[] = {
    {"Automatic Proxy", 10000,
     "When 'Automatic Proxy' is running, all your internet connections will be routed through a remote server.%%"
     "This increases the time it takes to be traced down by 50%, which is usually all the time you need.",
     5},
    {"Chat Server", 2500, "Bored? Try the chat server for a change.%%Talk for free to whoever is online.", 8},
    {"Dark Market", 5000,
     "Sell the files you steal with 'File Ripper'.%%Or look at other people's files which are going around in the "
     "community.",
     7},
    {"File Ripper", 3000,
     "Use 'File Ripper' to steal files.%%Select your target file on a server, and open 'File Ripper'. Then you can "
     "temporarily hold the file in 'File Ripper', and even sell it on the 'Dark Market'",
     6},
    {"IP Lookup", 8000,
     "Advanced add-on to the 'Basic Lookup'. Gather information about money, tracetime, and files.", 1},
};
constexpr qint16 ToolCount = qint16(std::size(Catalogue));

// Maps a 1-based index to its entry, or null outside 1 to ToolCount; for example index 3 gives
// "Dark Market" at 5000 with flag 7, and index 0 gives null.
const Tool* toolAt(qint16 index)
{
    return index >= 1 && index <= ToolCount ? &Catalogue[index - 1] : nullptr;
}

} // namespace

uSoftware::uSoftware(QWidget* parent)
    : ToolWindow(QStringLiteral("uSoftware"), parent)
{
    buildControls(this, this, Layout);
    lis->setSortingEnabled(true);
    lis->installEventFilter(this);
    connect(lis, &QListWidget::currentRowChanged, this, [this] { DispInfo(selectedIndex()); });
    connect(lis, &QListWidget::itemClicked, this, [this] { DispInfo(selectedIndex()); });
    connect(Image7, &PictureButton::clicked, this, [this] { PurchaseSoftware(selectedIndex()); });
    connect(Image8, &PictureButton::clicked, this, [this] { showDescription(selectedIndex()); });
}

void uSoftware::openingSteps()
{
    // Cleared first so reopening the window does not add the names a second time.
    lis->clear();
    for (const Tool& tool : Catalogue)
        lis->addItem(QLatin1String(tool.entry));
    // Row 0 is selected so the labels show the first tool as soon as the window opens.
    lis->setCurrentRow(0);
    DispInfo(selectedIndex());
}

bool uSoftware::eventFilter(QObject* watched, QEvent* event)
{
    // Key-down and key-up both refresh the name and price, so they follow the arrow keys.
    if (watched == lis && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        DispInfo(selectedIndex());
    return ToolWindow::eventFilter(watched, event);
}

qint16 uSoftware::selectedIndex() const
{
    // currentRow is -1 with no selection, which gives 0 and so matches no tool.
    return qint16(lis->currentRow() + 1);
}

qint16 uSoftware::GetCost(qint16 index)
{
    const Tool* tool = toolAt(index);
    return tool ? tool->price : 0;
}

QString uSoftware::description(qint16 index)
{
    const Tool* tool = toolAt(index);
    return tool ? QLatin1String(tool->description) : QString();
}

void uSoftware::DispInfo(qint16 index)
{
    // For an index outside the catalogue the cost label keeps its previous text, while the name
    // always follows the current item.
    if (toolAt(index))
        lCost->setText(QString::number(GetCost(index)));
    const QListWidgetItem* item = lis->currentItem();
    lTool->setText(item ? item->text() : QString());
}

void uSoftware::showDescription(qint16 index)
{
    const Tool* tool = toolAt(index);
    if (!tool)
        return;
    desktop().openNewsView(lis->currentItem()->text(), description(index));
}

void uSoftware::PurchaseSoftware(qint16 index)
{
    const Tool* tool = toolAt(index);
    if (!tool)
        return;
    AgentProfileRecord& agent = Game().AgentProfile;
    // The price charged is the number on the cost label, which DispInfo wrote from GetCost for the
    // selected tool.
    const qint32 price = qint32(LeadingNumber::Val(lCost->text()));
    const QString rejected = QStringLiteral("Purchase Rejected");
    // Cash is checked before ownership, so an owned tool the agent cannot afford gets the cash
    // refusal.
    if (price > agent.score) {
        desktop().Show_Message(rejected, QStringLiteral("You can not afford this upgrade."), 0);
        return;
    }
    // A reference, so setting it below marks the tool owned in the game state that Tools_String
    // writes into the "tools:" line.
    bool& owned = Game().OwnedTools.flag(tool->flag);
    if (owned) {
        desktop().Show_Message(rejected, QStringLiteral("You already have this upgrade."), 0);
        return;
    }
    // Widened to 64 bits before the sign change and charged as a negative amount.
    Game().Add_To_Cash(-qint64(price));
    owned = true;
    desktop().Show_Message(QStringLiteral("Software Installed"), QStringLiteral("It is now on the tools menu."), 0);
    close();
}
