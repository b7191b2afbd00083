#pragma once
// The Dark Market's rules: the sold-file ledger (one scrambled "soldfile:" line per sale, in
// saved/<codename>.tvs), the price of a file, which halves once its name is in the ledger, and the
// sale of the held file.

#include <QString>

namespace Bas_Dark_Market {

// The agent's ledger; empty when the codename cannot name a file in the saved folder.
QString ledgerPath();
// The file's value, or Int(value / 2) + 1 when the ledger holds its name (case and surrounding
// spaces aside). A missing or unreadable ledger holds nothing.
qint16 Sell_Price(const QString& name, qint16 value);
// Appends the name, trimmed and lower-cased, to the ledger; false when it could not be written.
bool Record_Sale(const QString& name);
// Sells the held file under the name the market shows: the price as the market shows it, the
// record, the cash, the sold file gone from an open server files window, the held and selected
// files emptied. A sale the ledger could not take still pays; the game is saved afterwards and the
// control center says the sale went unrecorded. Returns the price paid.
qint16 Sell_File(const QString& shownName);

// The notice line of a sale the ledger could not take.
QString unrecordedNotice();

} // namespace Bas_Dark_Market
