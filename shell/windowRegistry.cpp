#include "shell/windowRegistry.h"

#include "market/aDarkMarket.h"
#include "market/sFileRipper.h"
#include "market/uHardware.h"
#include "market/xChat.h"
#include "market/uSoftware.h"
#include "persist/xMask.h"
#include "shell/aControl.h"
#include "shell/aMenu.h"
#include "shell/frmStart.h"
#include "shell/xSay.h"
#include "tools/sConnect.h"
#include "tools/xALookup.h"
#include "tools/xAutoProxy.h"
#include "tools/xBLookup.h"
#include "tools/xCracker.h"
#include "tools/xFiles.h"
#include "ui/toolWindow.h"
#include "ui/xDie.h"
#include "world/sNewsView.h"
#include "world/sServer.h"

namespace {

using Watch = ToolFrame::Watch;
using Escape = ToolFrame::Escape;

template <class W>
QWidget* built()
{
    return new W;
}

// "News Server" opens the board of mode "News", and so on.
void openBoardOfEntry(const QString& entry)
{
    Open_Board(entry.section(QLatin1Char(' '), 0, 0));
}

void closeBoards()
{
    closeBoard(QStringLiteral("Hacker"));
    closeBoard(QStringLiteral("Chat"));
    closeBoard(QStringLiteral("News"));
}

template <class W>
void showOnEntry(const QString&)
{
    showTool<W>();
}

template <class W>
void reopenOnEntry(const QString&)
{
    reopenTool<W>();
}

// Sizes in twips; a tool window without a size has the standard frame's 3765 x 3465. The main menu
// is as large as the 1024 x 768 design area it holds. Overhang: the control center's design area,
// the caught screen's click-catcher, the shop's columns.
const WindowDescription Windows[] = {
    {.name = "frmStart", .title = "Zerolith", .width = 4920, .height = 2085, .build = built<frmStart>},
    {.name = "aMenu", .title = "Menu", .width = 15360, .height = 11520, .build = built<aMenu>},
    {.name = "aControl", .title = "Zerolith", .width = 14130, .height = 11655, .build = built<aControl>,
     .overhang = "Picture1"},
    {.name = "xSay", .width = 3525, .height = 2340, .build = built<xSay>},
    {.name = "xDie", .title = "Agent Caught", .width = 5040, .height = 4215, .build = built<xDie>, .overhang = "Label1"},

    // The tool windows.
    {.name = "toolWindow", .build = [] () -> QWidget* { return new ToolWindow(QStringLiteral("toolWindow")); },
     .frame = ToolFrame{}},
    {.name = "sServer", .title = "Server", .build = [] () -> QWidget* { return new sServer(QStringLiteral("Hacker")); },
     .frame = ToolFrame{.watch = Watch::None, .closeTarget = "Label1", .image6Picture = "\\id\\w-open.imz",
                        .image6Closes = false},
     .entries = {"News Server", "Chat Server", "Hacker Server"}, .open = openBoardOfEntry, .closeOrder = 11,
     .closeAll = closeBoards},
    {.name = "sNewsView", .title = "News", .build = built<sNewsView>, .frame = ToolFrame{.watch = Watch::Timer2}},
    {.name = "xMask", .title = "Mask File", .build = built<xMask>,
     .frame = ToolFrame{.watch = Watch::None, .closeTarget = nullptr}, .closeOrder = 3},
    {.name = "sConnect", .title = "Connect...", .build = built<sConnect>,
     .frame = ToolFrame{.escape = Escape::Nothing, .closeTarget = nullptr}, .closeOrder = 1},
    {.name = "xFiles", .title = "Files ()", .build = built<xFiles>, .frame = ToolFrame{.closeTarget = nullptr},
     .closeOrder = 10},
    {.name = "xBLookup", .title = "Basic Lookup", .build = built<xBLookup>, .frame = ToolFrame{},
     .entries = {"Basic Lookup"}, .open = showOnEntry<xBLookup>, .closeOrder = 8},
    {.name = "xALookup", .title = "Advanced IP Lookup", .build = built<xALookup>, .frame = ToolFrame{},
     .entries = {"IP Lookup"}, .open = showOnEntry<xALookup>, .closeOrder = 7},
    {.name = "xCracker", .title = "Password Cracker", .build = built<xCracker>,
     .frame = ToolFrame{.escape = Escape::TargetBox, .closeTarget = nullptr, .hover = false},
     .entries = {"Pass Cracker"}, .open = reopenOnEntry<xCracker>, .closeOrder = 2},
    {.name = "xAutoProxy", .title = "Autoproxy is Active...", .height = 1230, .build = built<xAutoProxy>,
     .frame = ToolFrame{.slot = false, .watch = Watch::None, .closeTarget = nullptr, .background = "\\id\\m-09.imz",
                        .cornerBottom = 840, .image6 = QRect(480, 600, 2850, 150),
                        .image6Picture = "\\id\\w-about.imz", .image6Closes = false},
     .entries = {"Auto Proxy"}, .open = reopenOnEntry<xAutoProxy>, .closeOrder = 12},
    {.name = "uSoftware", .title = "Upgrade: Software", .build = built<uSoftware>, .overhang = "lTool lCost",
     .frame = ToolFrame{}, .entries = {"Software"}, .open = showOnEntry<uSoftware>, .closeOrder = 6},
    {.name = "uHardware", .title = "Upgrade: Hardware", .build = built<uHardware>, .frame = ToolFrame{},
     .entries = {"Hardware"}, .open = showOnEntry<uHardware>, .closeOrder = 5},
    {.name = "sFileRipper", .title = "File Ripper", .build = built<sFileRipper>, .frame = ToolFrame{},
     .entries = {"File Ripper"}, .open = showOnEntry<sFileRipper>, .closeOrder = 9},
    {.name = "aDarkMarket", .title = "Dark Market", .build = built<aDarkMarket>, .frame = ToolFrame{},
     .entries = {"Dark Market"}, .open = showOnEntry<aDarkMarket>, .closeOrder = 4},
    {.name = "xChat", .title = "Chat - ", .build = built<xChat>, .frame = ToolFrame{.closeTarget = nullptr}},
};

} // namespace

std::span<const WindowDescription> registeredWindows()
{
    return Windows;
}
