#include "market/FileSales.h"

#include "core/Desktop.h"
#include "core/Folders.h"
#include "core/GameState.h"
#include "core/Random.h"
#include "persist/FileCommit.h"
#include "persist/Ledger.h"
#include "persist/SavedFolder.h"
#include "persist/SavedGame.h"
#include "world/TargetGeneration.h"

#include <optional>

namespace FileSales {

QSet<QString> soldNames()
{
    const std::optional<QByteArray> records = Ledger::ledgerRecords();
    return records ? Ledger::soldNamesOf(*records) : QSet<QString>();
}

qint16 sellPrice(const QString& name, qint16 value)
{
    return sellPrice(name, value, soldNames());
}

qint16 sellPrice(const QString& name, qint16 value, const QSet<QString>& soldNames)
{
    if (soldNames.contains(Ledger::ledgerKey(name)))
        return qint16(floorToInt(value / 2.0) + 1);
    return value;
}

namespace {

// The notice line after a sale; empty for one recorded and confirmed.
QString saleNotice(SaleOutcome outcome)
{
    switch (outcome) {
    case SaleOutcome::Recorded:
        break;
    case SaleOutcome::Unconfirmed:
        return SavedGame::saveFailedNotice();
    case SaleOutcome::Unrecorded:
        return saleNotRecordedNotice();
    case SaleOutcome::Failed:
        return saleFailedNotice();
    }
    return QString();
}

// What the windows learn of a sale, whichever way it ended.
void announceSale(const QString& heldName, SaleOutcome outcome)
{
    if (outcome != SaleOutcome::Failed)
        desktop().serverFiles().hideSoldFile(Ledger::ledgerKey(heldName));
    const QString notice = saleNotice(outcome);
    if (!notice.isEmpty())
        desktop().traceDisplay().showNotice(notice);
}

} // namespace

Sale sellHeldFile(const QString& shownName)
{
    using FileCommit::Commit;
    GameState& game = gameState();
    const QString held = game.heldFile;
    const QString selected = game.selectedFile;
    const qint32 cash = game.agentProfile.cash;
    // The ledger as it stands, read once: it prices the file (one that cannot be read holds no
    // name, so the file sells at its full value), takes the sale's record and gives the names sold.
    const std::optional<QByteArray> records = Ledger::ledgerRecords();
    Sale sale;
    sale.soldNames = records ? Ledger::soldNamesOf(*records) : QSet<QString>();
    const qint16 price = sellPrice(shownName, TargetGeneration::stealableFileValue(held), sale.soldNames);
    // The saved game takes the cash and no longer holds the sold file.
    game.addToCash(price);
    game.heldFile.clear();
    game.selectedFile.clear();
    Folders::makeFolder(SavedFolder::folderPath());
    Commit saved = Commit::NotWritten;
    QByteArray ledger;
    if (records) {
        ledger = Ledger::recordSale(*records, shownName);
        saved = SavedGame::saveGameWithLedger(ledger);
    }
    // A ledger that cannot take the record costs only the record: the career is saved without it,
    // and a ledger the game could not read is never written over.
    const bool recorded = saved != Commit::NotWritten;
    if (!recorded)
        saved = SavedGame::commitSavedGame();
    if (saved == Commit::NotWritten) {
        game.agentProfile.cash = cash;
        game.heldFile = held;
        game.selectedFile = selected;
        sale.outcome = SaleOutcome::Failed;
    } else if (!recorded) {
        sale.outcome = SaleOutcome::Unrecorded;
    } else {
        sale.soldNames = Ledger::soldNamesOf(ledger);
        // Sold and in place, but the disk may not have confirmed it.
        sale.outcome = saved == Commit::Placed ? SaleOutcome::Unconfirmed : SaleOutcome::Recorded;
    }
    announceSale(held, sale.outcome);
    return sale;
}

bool sellFile(const QString& shownName)
{
    return sellHeldFile(shownName).sold();
}

QString saleFailedNotice()
{
    return QStringLiteral("Sale failed: the career could not be saved");
}

QString saleNotRecordedNotice()
{
    return QStringLiteral("Sale paid: the ledger could not record it");
}

} // namespace FileSales
