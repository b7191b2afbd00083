#include "ui/toolFamily.h"

namespace {

using Watch = ToolFamily::Watch;
using Escape = ToolFamily::Escape;

ToolFamily row(const char* name, const char* head)
{
    ToolFamily f;
    f.name = QLatin1String(name);
    f.head = QLatin1String(head);
    return f;
}

std::vector<ToolFamily> buildTable()
{
    std::vector<ToolFamily> t;
    t.push_back(row("toolWindow", ""));

    ToolFamily f = row("sServer", "Server");
    f.watch = Watch::None;
    f.closeTarget = QStringLiteral("Label1");
    f.image6Picture = QStringLiteral("\\id\\w-open.imz");
    f.image6Closes = false;
    t.push_back(f);

    f = row("sNewsView", "News");
    f.watch = Watch::Timer2;
    t.push_back(f);

    f = row("xMask", "Mask File");
    f.watch = Watch::None;
    f.closeTarget.clear();
    t.push_back(f);

    f = row("sConnect", "Connect...");
    f.escape = Escape::Nothing;
    f.closeTarget.clear();
    t.push_back(f);

    f = row("xCracker", "Password Cracker");
    f.escape = Escape::TargetBox;
    f.closeTarget.clear();
    f.hover = false;
    t.push_back(f);

    f = row("xFiles", "Files ()");
    f.closeTarget.clear();
    t.push_back(f);

    t.push_back(row("xALookup", "Advanced IP Lookup"));
    t.push_back(row("xBLookup", "Basic Lookup"));

    f = row("xAutoProxy", "Autoproxy is Active...");
    f.slot = false;
    f.watch = Watch::None;
    f.closeTarget.clear();
    f.height = 1230;
    f.background = QStringLiteral("\\id\\m-09.imz");
    f.cornerBottom = 840;
    f.image6 = QRect(480, 600, 2850, 150);
    f.image6Picture = QStringLiteral("\\id\\w-about.imz");
    f.image6Closes = false;
    t.push_back(f);

    t.push_back(row("uSoftware", "Upgrade: Software"));
    t.push_back(row("uHardware", "Upgrade: Hardware"));
    t.push_back(row("sFileRipper", "File Ripper"));
    t.push_back(row("aDarkMarket", "Dark Market"));

    f = row("xChat", "Chat - ");
    f.closeTarget.clear();
    t.push_back(f);
    return t;
}

} // namespace

const std::vector<ToolFamily>& Tool_Families()
{
    static const std::vector<ToolFamily> table = buildTable();
    return table;
}

ToolFamily Tool_Family(const QString& name)
{
    for (const ToolFamily& f : Tool_Families()) {
        if (f.name == name)
            return f;
    }
    ToolFamily plain = Tool_Families().front();
    plain.name = name;
    return plain;
}
