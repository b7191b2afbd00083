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

const RegisteredWindow Windows[] = {
    // name          title        width  height  build, overhang (the 1024 x 768 design area of the
    // large windows; the caught screen's click-catcher)
    {"frmStart",    "Zerolith",    4920,  2085, [] () -> QWidget* { return new frmStart; }},
    {"aMenu",       "Menu",       12000,  9000, [] () -> QWidget* { return new aMenu; }, "Picture1"},
    {"aControl",    "Zerolith",   14130, 11655, [] () -> QWidget* { return new aControl; }, "Picture1"},
    {"xSay",        "",            3525,  2340, [] () -> QWidget* { return new xSay; }},
    {"xDie",        "Agent Caught", 5040,  4215, [] () -> QWidget* { return new xDie; }, "Label1"},
    {"toolWindow",  "",            3765,  3465, [] () -> QWidget* { return new ToolWindow(QStringLiteral("toolWindow")); }},
    {"sServer",     "Server",      3765,  3465, [] () -> QWidget* { return new sServer(QStringLiteral("Hacker")); }},
    {"sNewsView",   "News",        3765,  3465, [] () -> QWidget* { return new sNewsView; }},
    {"xMask",       "Mask File",   3765,  3465, [] () -> QWidget* { return new xMask; }},
    {"sConnect",    "Connect...",  3765,  3465, [] () -> QWidget* { return new sConnect; }},
    {"xFiles",      "Files ()",    3765,  3465, [] () -> QWidget* { return new xFiles; }},
    {"xBLookup",    "Basic Lookup", 3765, 3465, [] () -> QWidget* { return new xBLookup; }},
    {"xALookup",    "Advanced IP Lookup", 3765, 3465, [] () -> QWidget* { return new xALookup; }},
    {"xCracker",    "Password Cracker", 3765, 3465, [] () -> QWidget* { return new xCracker; }},
    {"xAutoProxy",  "Autoproxy is Active...", 3765, 1230, [] () -> QWidget* { return new xAutoProxy; }},
    {"uSoftware",   "Upgrade: Software", 3765, 3465, [] () -> QWidget* { return new uSoftware; }, "lTool lCost"},
    {"uHardware",   "Upgrade: Hardware", 3765, 3465, [] () -> QWidget* { return new uHardware; }},
    {"sFileRipper", "File Ripper", 3765,  3465, [] () -> QWidget* { return new sFileRipper; }},
    {"aDarkMarket", "Dark Market", 3765,  3465, [] () -> QWidget* { return new aDarkMarket; }},
    {"xChat",       "Chat - ",     3765,  3465, [] () -> QWidget* { return new xChat; }},
};

} // namespace

std::span<const RegisteredWindow> registeredWindows()
{
    return Windows;
}

const RegisteredWindow* registeredWindow(const QString& name)
{
    for (const RegisteredWindow& entry : Windows) {
        if (name == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}
