/*
 * Holds a table, built once, of how each tool window class differs from the plain frame, and
 * answers three lookups from it: the row of a class, the row that opens a tools list entry, and
 * the order in which the close-all closes windows. Lookups match the class name or the exact entry
 * text and take the first match. A class with no row borrows the plain frame's row under its own
 * name.
 */
#include "ui/toolFamily.h"

#include "core/Desktop.h"
#include "market/aDarkMarket.h"
#include "market/sFileRipper.h"
#include "market/uHardware.h"
#include "market/uSoftware.h"
#include "tools/xALookup.h"
#include "tools/xAutoProxy.h"
#include "tools/xBLookup.h"
#include "tools/xCracker.h"
#include "ui/toolWindow.h"
#include "world/sServer.h"

#include <algorithm>

namespace {

using Watch = ToolFamily::Watch;
using Escape = ToolFamily::Escape;

// Every field not passed here keeps its ToolFamily default, so each `f = row(...)` in buildTable
// starts from the plain frame again and nothing set on the previous row carries over.
ToolFamily row(const char* name, const char* head, QStringList entries = {}, int closeOrder = 0)
{
    ToolFamily f;
    f.name = QLatin1String(name);
    f.head = QLatin1String(head);
    f.entries = std::move(entries);
    f.closeOrder = closeOrder;
    return f;
}

// "News Server" opens the board of mode "News", and so on.
void openBoardOfEntry(const QString& entry)
{
    // The mode is the entry's first space-separated word: "Chat Server" gives "Chat", and an entry
    // without a space is passed whole.
    Open_Board(entry.section(QLatin1Char(' '), 0, 0));
}

// Closes the three boards in a fixed order (Hacker, Chat, then News); the server row uses it as
// its closeAll.
void closeBoards()
{
    closeBoard(QStringLiteral("Hacker"));
    closeBoard(QStringLiteral("Chat"));
    closeBoard(QStringLiteral("News"));
}

std::vector<ToolFamily> buildTable()
{
    std::vector<ToolFamily> t;
    // Must stay first: toolFamily copies front() for classes without a row of their own.
    t.push_back(row("toolWindow", ""));

    ToolFamily f = row("sServer", "Server", {"News Server", "Chat Server", "Hacker Server"}, 11);
    f.open = openBoardOfEntry;
    f.closeAll = closeBoards;
    f.watch = Watch::None;
    f.closeTarget = QStringLiteral("Label1");
    f.image6Picture = QStringLiteral("\\id\\w-open.imz");
    f.image6Closes = false;
    t.push_back(f);

    f = row("sNewsView", "News");
    f.watch = Watch::Timer2;
    t.push_back(f);

    f = row("xMask", "Mask File", {}, 3);
    f.watch = Watch::None;
    // row resets closeTarget to "Label2", so it has to be cleared again on each row that has no
    // wide close target.
    f.closeTarget.clear();
    t.push_back(f);

    f = row("sConnect", "Connect...", {}, 1);
    f.escape = Escape::Nothing;
    f.closeTarget.clear();
    t.push_back(f);

    f = row("xCracker", "Password Cracker", {"Pass Cracker"}, 2);
    f.escape = Escape::TargetBox;
    f.closeTarget.clear();
    f.hover = false;
    f.open = [](const QString&) { reopenTool<xCracker>(); };
    t.push_back(f);

    f = row("xFiles", "Files ()", {}, 10);
    f.closeTarget.clear();
    t.push_back(f);

    f = row("xALookup", "Advanced IP Lookup", {"IP Lookup"}, 7);
    f.open = [](const QString&) { showTool<xALookup>(); };
    t.push_back(f);
    f = row("xBLookup", "Basic Lookup", {"Basic Lookup"}, 8);
    f.open = [](const QString&) { showTool<xBLookup>(); };
    t.push_back(f);

    f = row("xAutoProxy", "Autoproxy is Active...", {"Auto Proxy"}, 12);
    f.slot = false;
    f.watch = Watch::None;
    f.closeTarget.clear();
    f.height = 1230;
    f.background = QStringLiteral("\\id\\m-09.imz");
    f.cornerBottom = 840;
    f.image6 = QRect(480, 600, 2850, 150);
    f.image6Picture = QStringLiteral("\\id\\w-about.imz");
    f.image6Closes = false;
    f.open = [](const QString&) { reopenTool<xAutoProxy>(); };
    t.push_back(f);

    f = row("uSoftware", "Upgrade: Software", {"Software"}, 6);
    f.open = [](const QString&) { showTool<uSoftware>(); };
    t.push_back(f);
    f = row("uHardware", "Upgrade: Hardware", {"Hardware"}, 5);
    f.open = [](const QString&) { showTool<uHardware>(); };
    t.push_back(f);
    f = row("sFileRipper", "File Ripper", {"File Ripper"}, 9);
    f.open = [](const QString&) { showTool<sFileRipper>(); };
    t.push_back(f);
    f = row("aDarkMarket", "Dark Market", {"Dark Market"}, 4);
    f.open = [](const QString&) { showTool<aDarkMarket>(); };
    t.push_back(f);

    f = row("xChat", "Chat - ");
    f.closeTarget.clear();
    t.push_back(f);
    return t;
}

} // namespace

const std::vector<ToolFamily>& toolFamilies()
{
    // Built on the first call only and never changed afterwards, so the row pointers that
    // closeToolsInOrder collects stay valid.
    static const std::vector<ToolFamily> table = buildTable();
    return table;
}

ToolFamily toolFamily(const QString& name)
{
    for (const ToolFamily& f : toolFamilies()) {
        if (f.name == name)
            return f;
    }
    // For a class "xFoo" with no row, this returns the plain frame named "xFoo", with no entries,
    // closeOrder 0 and no open hook.
    ToolFamily plain = toolFamilies().front();
    plain.name = name;
    return plain;
}

bool openToolEntry(const QString& entry)
{
    for (const ToolFamily& f : toolFamilies()) {
        if (!f.entries.contains(entry))
            continue;
        // Only the first row listing the entry is used, and it counts as handled (true) even when
        // it has no open hook and only logs the request.
        if (f.open)
            f.open(entry);
        else
            windowNotBuiltYet(qPrintable(f.name), entry);
        return true;
    }
    return false;
}

void closeToolsInOrder()
{
    std::vector<const ToolFamily*> rows;
    for (const ToolFamily& f : toolFamilies()) {
        if (f.closeOrder > 0)
            rows.push_back(&f);
    }
    // Ascending place: sConnect (1) closes first, then xCracker (2) and xMask (3), up to the
    // server boards (11) and xAutoProxy (12). The places are distinct, so the unstable sort still
    // gives a single order.
    std::sort(rows.begin(), rows.end(), [](const ToolFamily* a, const ToolFamily* b) {
        return a->closeOrder < b->closeOrder;
    });
    for (const ToolFamily* f : rows) {
        if (f->closeAll)
            f->closeAll();
        else
            closeToolWindow(f->name);
    }
}
