#pragma once
// The sold-file ledger of a career (saved/<codename>.tvs): one scrambled "soldfile:" line per
// sale, naming the file sold, trimmed and lower-cased. Records are only ever added; the whole
// ledger is written with each sale, in the same commit as the saved game's new cash.

#include <QByteArray>
#include <QSet>
#include <QString>
#include <optional>

namespace Ledger {

// The agent's ledger; empty when the codename cannot name a file in the saved folder.
QString ledgerPath();
// The ledger's bytes, every line of it, a last line without its ending included. Empty when there
// is no ledger; nothing when there is one that cannot be read (no permission, a folder or a broken
// link in its place, a read error, a size no ledger reaches).
std::optional<QByteArray> ledgerRecords();
// How the ledger holds and compares a file's name: spaces around it dropped, lower case.
QString ledgerKey(const QString& name);
// The names a ledger's records hold (as ledgerKey gives them), read and decoded in one pass.
QSet<QString> soldNamesOf(QByteArray records);
// The whole ledger after the sale of this name: its records, then the name, trimmed and
// lower-cased, on a line of its own. A last record without its line end (an older game cut off
// while writing it) is ended first, so that no record is glued onto another or dropped.
QByteArray recordSale(const QByteArray& records, const QString& name);

} // namespace Ledger
