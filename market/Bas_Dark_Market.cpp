#include "market/Bas_Dark_Market.h"

#include "core/Desktop.h"
#include "core/GameState.h"
#include "core/Random.h"
#include "core/Folders.h"
#include "persist/Bas_Save_Load_1.h"
#include "persist/Bas_Saved_Folder.h"
#include "persist/FileCommit.h"
#include "persist/Ledger.h"
#include "world/Bas_Target_Generation.h"

#include <optional>

namespace Bas_Dark_Market {

QSet<QString> Sold_Names()
{
    const std::optional<QByteArray> records = Ledger::ledgerRecords();
    return records ? Ledger::soldNamesOf(*records) : QSet<QString>();
}

qint16 Sell_Price(const QString& name, qint16 value)
{
    return Sell_Price(name, value, Sold_Names());
}

qint16 Sell_Price(const QString& name, qint16 value, const QSet<QString>& soldNames)
{
    if (soldNames.contains(Ledger::ledgerKey(name)))
        return qint16(Int(value / 2.0) + 1);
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
        return Bas_Save_Load_1::saveFailedNotice();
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
        desktop().traceDisplay().Show_Notice(notice);
}

} // namespace

Sale sellHeldFile(const QString& shownName)
{
    using FileCommit::Commit;
    GameState& game = Game();
    const QString held = game.gxfile;
    const QString selected = game.gfile;
    const qint32 cash = game.AgentProfile.score;
    // The ledger as it stands, read once: it prices the file (one that cannot be read holds no
    // name, so the file sells at its full value), takes the sale's record and gives the names sold.
    const std::optional<QByteArray> records = Ledger::ledgerRecords();
    Sale sale;
    sale.soldNames = records ? Ledger::soldNamesOf(*records) : QSet<QString>();
    const qint16 price = Sell_Price(shownName, Bas_Target_Generation::Read_File_Value(held), sale.soldNames);
    // The saved game takes the cash and no longer holds the sold file.
    game.Add_To_Cash(price);
    game.gxfile.clear();
    game.gfile.clear();
    Folders::makeFolder(Bas_Saved_Folder::saveFolder());
    Commit saved = Commit::NotWritten;
    QByteArray ledger;
    if (records) {
        ledger = Ledger::Record_Sale(*records, shownName);
        saved = Bas_Save_Load_1::Save_Game_With_Ledger(ledger);
    }
    // A ledger that cannot take the record costs only the record: the career is saved without it,
    // and a ledger the game could not read is never written over.
    const bool recorded = saved != Commit::NotWritten;
    if (!recorded)
        saved = Bas_Save_Load_1::Save_Game_Commit();
    if (saved == Commit::NotWritten) {
        game.AgentProfile.score = cash;
        game.gxfile = held;
        game.gfile = selected;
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

bool Sell_File(const QString& shownName)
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

} // namespace Bas_Dark_Market
