#pragma once
// The Dark Market's rules: the price of a file, which halves once its name is in the career's
// sold-file ledger (persist/Ledger.h), and the sale of the held file.

#include <QSet>
#include <QString>

namespace Bas_Dark_Market {

// The names the ledger holds, trimmed and lower-cased, read and decoded in one pass. A missing or
// unreadable ledger holds none.
QSet<QString> Sold_Names();
// The file's value, or Int(value / 2) + 1 when the ledger holds its name (case and surrounding
// spaces aside). A missing or unreadable ledger holds nothing.
qint16 Sell_Price(const QString& name, qint16 value);
// The same against names read from the ledger before.
qint16 Sell_Price(const QString& name, qint16 value, const QSet<QString>& soldNames);
// Sells the held file under the name the market shows, at the price the market shows: the cash
// and the record saved with the career as one commit, the held and selected files emptied, the
// sold file gone from an open server files window. When the ledger cannot take the record (it
// cannot be read, or the commit with it fails: a folder in its place, no room for it), the sale is
// paid and the career saved without it; the ledger stays as it is and the control center says the
// sale was not recorded. When the career itself cannot be saved nothing is sold (the cash, the
// ledger and the held file stay) and the control center says so. True when the file is sold.
bool Sell_File(const QString& shownName);

// The notice line of a sale that could not be saved.
QString saleFailedNotice();
// The notice line of a sale paid and saved whose record the ledger could not take.
QString saleNotRecordedNotice();

} // namespace Bas_Dark_Market
