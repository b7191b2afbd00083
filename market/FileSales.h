#pragma once
// The Dark Market's rules: the price of a file, which halves once its name is in the career's
// sold-file ledger (persist/Ledger.h), and the sale of the held file.

#include <QSet>
#include <QString>

namespace FileSales {

// The names the ledger holds, trimmed and lower-cased, read and decoded in one pass. A missing or
// unreadable ledger holds none.
QSet<QString> soldNames();
// The file's value, or floorToInt(value / 2) + 1 when the ledger holds its name (case and surrounding
// spaces aside). A missing or unreadable ledger holds nothing.
qint16 sellPrice(const QString& name, qint16 value);
// The same against names read from the ledger before.
qint16 sellPrice(const QString& name, qint16 value, const QSet<QString>& soldNames);
// How a sale ended.
enum class SaleOutcome {
    Recorded,    // paid, and the ledger holds its record
    Unconfirmed, // paid and recorded, but the disk did not confirm the save
    Unrecorded,  // paid and saved, but the ledger could not take the record
    Failed,      // the career could not be saved: nothing was sold
};
// A sale: how it ended, and the names the ledger holds after it (trimmed and lower-cased), from the
// one reading of the ledger the sale made.
struct Sale {
    SaleOutcome outcome = SaleOutcome::Failed;
    QSet<QString> soldNames;
    bool sold() const { return outcome != SaleOutcome::Failed; }
};
// Sells the held file under the name the market shows: the price from the ledger as it stands, the
// cash and the record saved with the career as one commit, the held and selected files emptied.
// When the ledger cannot take the record (it cannot be read, or the commit with it fails: a folder
// in its place, no room for it), the sale is paid and the career saved without it; the ledger stays
// as it is. When the career itself cannot be saved nothing is sold (the cash, the ledger and the
// held file stay). Whatever the outcome, the windows then hear of it one way: a sold file leaves
// an open server files window, and the control center's notice line says how the sale ended
// unless it was recorded and confirmed.
Sale sellHeldFile(const QString& shownName);
// The same, true when the file is sold.
bool sellFile(const QString& shownName);

// The notice line of a sale that could not be saved.
QString saleFailedNotice();
// The notice line of a sale paid and saved whose record the ledger could not take.
QString saleNotRecordedNotice();

} // namespace FileSales
