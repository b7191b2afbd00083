/*
 * Builds the hardware shop's offer list from a data file of alternating speed and price lines,
 * then parses each entry's text back into its speed and price when the player buys. Both numbers
 * are read from the displayed entry string itself, so the entry format built by the loader and the
 * two parsers must stay in step. A purchase checks speed first, then cash, and only then takes the
 * money and sets the new speed.
 */
#include "market/ProcessorUpgrade.h"

#include "core/Desktop.h"
#include "core/GameState.h"
#include "core/LeadingNumber.h"
#include "core/ProgramFolder.h"
#include "core/Random.h"
#include "core/TextFile.h"

#include <limits>

namespace ProcessorUpgrade {

namespace {

const QString Rejected = QStringLiteral("Purchase Rejected");
constexpr int PriceDigits = 33;

// Values at or beyond either 32-bit limit saturate to that limit; anything inside is rounded half
// to even, so 2.5 gives 2 and 3.5 gives 4.
qint32 clampToInt32(double value)
{
    if (value >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (value <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return roundHalfToEven(value);
}

} // namespace

QStringList loadProcessorOffer()
{
    QStringList lines;
    QStringList entries;
    if (!TextFile::readLines(ProgramFolder::programPath(QStringLiteral("\\id\\p-01.imz")), lines))
        return entries;
    // Lines are taken in pairs, speed then price: "200" and "5000" become "200 Mhz - $5000".
    for (qsizetype i = 0; i < lines.size(); i += 2) {
        const QString price = i + 1 < lines.size() ? lines[i + 1] : QString();
        entries << lines[i] + QStringLiteral(" Mhz - $") + price;
    }
    return entries;
}

qint32 processorPrice(const QString& text)
{
    const qsizetype dollar = text.lastIndexOf(QLatin1Char('$'));
    if (dollar < 0)
        return 0;
    // Only the first 33 characters after the last "$" are handed to the number reader.
    return clampToInt32(LeadingNumber::valueOf(text.mid(dollar + 1, PriceDigits)));
}

qint32 entrySpeed(const QString& text)
{
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    if (space < 0)
        return 0;
    // For "200 Mhz - $5000" the text before the first space is "200", giving 200.
    return clampToInt32(LeadingNumber::valueOf(text.left(space)));
}

bool upgradeProcessor(const QString& text, const std::function<void()>& closeShop)
{
    AgentProfileRecord& agent = gameState().agentProfile;
    const qint32 speed = entrySpeed(text);
    // An equal speed is refused too, not only a slower one.
    if (agent.processorSpeed >= speed) {
        desktop().showMessage(Rejected, QStringLiteral("There is nothing good about downgrading your system."), 0);
        return false;
    }
    const qint32 price = processorPrice(text);
    // A price equal to the cash is allowed and leaves zero.
    if (price > agent.cash) {
        desktop().showMessage(Rejected, QStringLiteral("You can not afford this upgrade."), 0);
        return false;
    }
    // Negated as 64-bit so that negating the price cannot overflow.
    gameState().addToCash(-qint64(price));
    agent.processorSpeed = speed;
    if (closeShop)
        closeShop();
    desktop().showMessage(QStringLiteral("Faster CPU Installed"),
                          QStringLiteral("The new hardware has been installed in your system."), 0);
    return true;
}

} // namespace ProcessorUpgrade
