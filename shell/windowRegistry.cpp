/*
 * Holds one static description per top-level window: its key, its title, its size in twips and a
 * factory. A tool window also gets a frame setup, and may have the tools-list entry texts that
 * open it, a function run with that text, a close order and, for the boards, a close-all. The
 * small helpers here adapt showTool, reopenTool and the board functions to the shape those fields
 * take. registeredWindows hands the whole table out as a read-only view.
 */
#include "shell/windowRegistry.h"

#include "market/chatWindow.h"
#include "market/darkMarket.h"
#include "market/fileRipper.h"
#include "market/hardwareShop.h"
#include "market/softwareShop.h"
#include "persist/maskViewer.h"
#include "shell/controlCenter.h"
#include "shell/mainMenu.h"
#include "shell/messageBox.h"
#include "shell/startupWindow.h"
#include "tools/advancedLookupWindow.h"
#include "tools/automaticProxyWindow.h"
#include "tools/basicLookupWindow.h"
#include "tools/connectionWindow.h"
#include "tools/passwordCrackerWindow.h"
#include "tools/serverFilesWindow.h"
#include "ui/caughtScreen.h"
#include "ui/toolWindow.h"
#include "world/boardWindow.h"
#include "world/newsViewer.h"

namespace {

using Watch = ToolFrame::Watch;
using Escape = ToolFrame::Escape;

// Builds a W through new with no arguments. The caller receives the raw pointer, since no parent
// is given here.
template <class W> QWidget* built()
{
    return new W;
}

// "News Server" opens the board of mode "News", and so on.
void openBoardOfEntry(const QString& entry)
{
    // section takes the text before the first space, so "Chat Server" gives "Chat"; a text with no
    // space comes back whole.
    reopenBoard(entry.section(QLatin1Char(' '), 0, 0));
}

// Closes each board mode that the board row's entries can open, so that row's closeAll covers all
// three.
void closeBoards()
{
    closeBoard(QStringLiteral("Hacker"));
    closeBoard(QStringLiteral("Chat"));
    closeBoard(QStringLiteral("News"));
}

// The entry text is ignored, since each row using this helper lists a single entry. Calling
// showTool here, where reopenOnEntry calls reopenTool, is the only difference between the two.
template <class W> void showOnEntry(const QString&)
{
    showTool<W>();
}

// Has the same signature as showOnEntry, so either one fits a row's open field; which tool uses
// which is chosen row by row.
template <class W> void reopenOnEntry(const QString&)
{
    reopenTool<W>();
}

// Sizes in twips; a tool window without a size has the standard frame's 3765 x 3465. The main menu
// is as large as the 1024 x 768 design area it holds. Overhang: the control center's design area,
// the caught screen's click-catcher, the shop's columns.
// clang-format off
const WindowDescription Windows[] = {
    {.key = StartupWindow::Key, .title = "Zerolith", .width = 4920, .height = 2085, .build = built<StartupWindow>},
    {.key = MainMenu::Key, .title = "Menu", .width = 15360, .height = 11520, .build = built<MainMenu>},
    {.key = ControlCenter::Key, .title = "Zerolith", .width = 14130, .height = 11655, .build = built<ControlCenter>,
     .overhang = "Picture1"},
    {.key = MessageBox::Key, .width = 3525, .height = 2340, .build = built<MessageBox>},
    {.key = CaughtScreen::Key, .title = "Agent Caught", .width = 5040, .height = 4215, .build = built<CaughtScreen>, .overhang = "Label1"},

    // The tool windows.
    {.key = "toolWindow", .build = [] () -> QWidget* { return new ToolWindow(QStringLiteral("toolWindow")); },
     .frame = ToolFrame{}},
    {.key = BoardWindow::Key, .title = "Server", .build = [] () -> QWidget* { return new BoardWindow(QStringLiteral("Hacker")); },
     .frame = ToolFrame{.watch = Watch::None, .closeTarget = "Label1", .lowerButtonPicture = "\\id\\w-open.imz",
                        .lowerButtonCloses = false},
     .entries = {"News Server", "Chat Server", "Hacker Server"}, .open = openBoardOfEntry, .closeOrder = 11,
     .closeAll = closeBoards},
    {.key = NewsViewer::Key, .title = "News", .build = built<NewsViewer>, .frame = ToolFrame{.watch = Watch::NewsViewer}},
    {.key = MaskViewer::Key, .title = "Mask File", .build = built<MaskViewer>,
     .frame = ToolFrame{.watch = Watch::None, .closeTarget = nullptr}, .closeOrder = 3},
    {.key = ConnectionWindow::Key, .title = "Connect...", .build = built<ConnectionWindow>,
     .frame = ToolFrame{.escape = Escape::Nothing, .closeTarget = nullptr}, .closeOrder = 1},
    {.key = ServerFilesWindow::Key, .title = "Files ()", .build = built<ServerFilesWindow>, .frame = ToolFrame{.closeTarget = nullptr},
     .closeOrder = 10},
    {.key = BasicLookupWindow::Key, .title = "Basic Lookup", .build = built<BasicLookupWindow>, .frame = ToolFrame{},
     .entries = {"Basic Lookup"}, .open = showOnEntry<BasicLookupWindow>, .closeOrder = 8},
    {.key = AdvancedLookupWindow::Key, .title = "Advanced IP Lookup", .build = built<AdvancedLookupWindow>, .frame = ToolFrame{},
     .entries = {"IP Lookup"}, .open = showOnEntry<AdvancedLookupWindow>, .closeOrder = 7},
    {.key = PasswordCrackerWindow::Key, .title = "Password Cracker", .build = built<PasswordCrackerWindow>,
     .frame = ToolFrame{.escape = Escape::TargetBox, .closeTarget = nullptr, .hover = false},
     .entries = {"Pass Cracker"}, .open = reopenOnEntry<PasswordCrackerWindow>, .closeOrder = 2},
    {.key = AutomaticProxyWindow::Key, .title = "Autoproxy is Active...", .height = 1230, .build = built<AutomaticProxyWindow>,
     .frame = ToolFrame{.slot = false, .watch = Watch::None, .closeTarget = nullptr, .background = "\\id\\m-09.imz",
                        .cornerBottom = 840, .lowerButton = QRect(480, 600, 2850, 150),
                        .lowerButtonPicture = "\\id\\w-about.imz", .lowerButtonCloses = false},
     .entries = {"Auto Proxy"}, .open = reopenOnEntry<AutomaticProxyWindow>, .closeOrder = 12},
    {.key = SoftwareShop::Key, .title = "Upgrade: Software", .build = built<SoftwareShop>, .overhang = "lTool lCost",
     .frame = ToolFrame{}, .entries = {"Software"}, .open = showOnEntry<SoftwareShop>, .closeOrder = 6},
    {.key = HardwareShop::Key, .title = "Upgrade: Hardware", .build = built<HardwareShop>, .frame = ToolFrame{},
     .entries = {"Hardware"}, .open = showOnEntry<HardwareShop>, .closeOrder = 5},
    {.key = FileRipper::Key, .title = "File Ripper", .build = built<FileRipper>, .frame = ToolFrame{},
     .entries = {"File Ripper"}, .open = showOnEntry<FileRipper>, .closeOrder = 9},
    {.key = DarkMarket::Key, .title = "Dark Market", .build = built<DarkMarket>, .frame = ToolFrame{},
     .entries = {"Dark Market"}, .open = showOnEntry<DarkMarket>, .closeOrder = 4},
    {.key = ChatWindow::Key, .title = "Chat - ", .build = built<ChatWindow>, .frame = ToolFrame{.closeTarget = nullptr}},
};
// clang-format on

} // namespace

// The table has static storage, so the span stays valid for the whole run, and its order is the
// declaration order above.
std::span<const WindowDescription> registeredWindows()
{
    return Windows;
}
