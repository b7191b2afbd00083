/*
 * Holds the software shop's fixed catalogue and answers every query by a 1-based place in it, with
 * any out-of-range place giving an empty or zero answer. A purchase refuses when the cash is
 * short, then when the tool's owned flag is already set. Only after both checks does it take the
 * cash and set that flag.
 */
#include "market/SoftwareCatalogue.h"

#include "core/Desktop.h"
#include "core/GameState.h"

#include <iterator>

namespace SoftwareCatalogue {

namespace {

struct Tool {
    const char* entry;
    qint16 price;
    const char* description;
    // This is the slot in the owned-tools flags, not the catalogue place: "File Ripper" is fourth
    // in the list but uses flag 6.
    int flag; // place in the "tools:" line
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
    {"IP Lookup", 8000, "Advanced add-on to the 'Basic Lookup'. Gather information about money, tracetime, and files.",
     1},
};
// Derived from the array, so it is 5 and follows any change to the catalogue.
constexpr qint16 ToolCount = qint16(std::size(Catalogue));

const Tool* toolAt(qint16 index)
{
    // Place 1 maps to Catalogue[0]; place 0 or 6 gives nullptr, which every query and purchase
    // treats as no tool.
    return index >= 1 && index <= ToolCount ? &Catalogue[index - 1] : nullptr;
}

} // namespace

QStringList tools()
{
    QStringList names;
    for (const Tool& tool : Catalogue)
        names << QLatin1String(tool.entry);
    return names;
}

bool onSale(qint16 index)
{
    return toolAt(index) != nullptr;
}

QString toolName(qint16 index)
{
    const Tool* tool = toolAt(index);
    return tool ? QLatin1String(tool->entry) : QString();
}

qint16 price(qint16 index)
{
    const Tool* tool = toolAt(index);
    return tool ? tool->price : 0;
}

QString description(qint16 index)
{
    const Tool* tool = toolAt(index);
    return tool ? QLatin1String(tool->description) : QString();
}

bool purchase(qint16 index)
{
    const Tool* tool = toolAt(index);
    if (!tool)
        return false;
    GameState& game = gameState();
    // Widened to 32 bits to compare against the cash.
    const qint32 cost = tool->price;
    const QString rejected = QStringLiteral("Purchase Rejected");
    if (cost > game.agentProfile.cash) {
        desktop().showMessage(rejected, QStringLiteral("You can not afford this upgrade."), 0);
        return false;
    }
    // A reference into the game state, so setting it below marks the tool as owned in the saved
    // career.
    bool& owned = game.ownedTools.flag(tool->flag);
    if (owned) {
        desktop().showMessage(rejected, QStringLiteral("You already have this upgrade."), 0);
        return false;
    }
    // Cash is taken before the flag is set, and both happen only after both refusals have passed.
    game.addToCash(-qint64(cost));
    owned = true;
    desktop().showMessage(QStringLiteral("Software Installed"), QStringLiteral("It is now on the tools menu."), 0);
    return true;
}

} // namespace SoftwareCatalogue
