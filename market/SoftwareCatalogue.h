#pragma once
// The software shop's rules: the five tools on sale with their prices and descriptions, and the
// purchase of one. A tool is named by its 1-based place in the shop's alphabetical list.

#include <QString>
#include <QStringList>

namespace SoftwareCatalogue {

// The tools' names, in the list's alphabetical order.
QStringList tools();
// True for the place of a tool on sale (1 to 5).
bool onSale(qint16 index);
// The tool's name as the list shows it; empty for any other place.
QString toolName(qint16 index);
// The tool's price; 0 for any other place.
qint16 price(qint16 index);
// The tool's description, "%" marking its line breaks; empty for any other place.
QString description(qint16 index);
// Buys the tool at its price: refusals (too dear, checked first, then already owned) as message
// boxes; a purchase takes the price from the cash, owns the tool and says it is installed. True
// when the tool was bought.
bool purchase(qint16 index);

} // namespace SoftwareCatalogue
