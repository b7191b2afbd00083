#pragma once
// The hardware shop's rules: the processor offer read from the data folder, the price of an offer
// entry and the purchase of a faster processor.

#include <QString>
#include <QStringList>
#include <functional>

namespace ProcessorUpgrade {

// The offer file's entries, in file order: speed line + " Mhz - $" + price line, both as read. A
// file ending on a lone speed line gives a last entry with an empty price; a missing or unreadable
// file gives none.
QStringList loadProcessorOffer();
// The number after the last "$" of an entry (at most 33 characters of it); 0 without "$" or number.
// A number past the 32-bit range stops at its end, so such an offer is never free.
qint32 processorPrice(const QString& text);
// The speed before the entry's first space; 0 when it has no space.
qint32 entrySpeed(const QString& text);
// Buys the processor of an entry: refusals as message boxes; a purchase lowers the cash, sets the
// speed, calls closeShop and then tells the player. True when the processor was installed.
bool upgradeProcessor(const QString& text, const std::function<void()>& closeShop = {});

} // namespace ProcessorUpgrade
