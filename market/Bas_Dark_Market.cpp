#include "market/Bas_Dark_Market.h"

#include "core/Desktop.h"
#include "core/GameState.h"
#include "core/Random.h"
#include "persist/Bas_Save_Load_1.h"
#include "persist/Bas_Saved_Folder.h"
#include "persist/Bas_Scrambled_Lines.h"
#include "core/Bas_File_Access.h"
#include "world/Bas_Target_Generation.h"

#include <QBuffer>

namespace Bas_Dark_Market {

namespace {

const QLatin1StringView SoldKey("soldfile:");

// How the ledger compares names: spaces around dropped, lower case.
QString ledgerKey(const QString& name)
{
    return Bas_Scrambled_Lines::trimSpaces(name).toLower();
}

} // namespace

QString ledgerPath()
{
    return Bas_Saved_Folder::agentFilePath(QStringLiteral(".tvs"));
}

std::optional<QByteArray> ledgerRecords()
{
    const QString path = ledgerPath();
    if (path.isEmpty())
        return std::nullopt;
    Bas_Save_Load_1::CareerFile ledger = Bas_Save_Load_1::readCareerFile(path);
    switch (ledger.state) {
    case Bas_Save_Load_1::FileRead::Read:
        return std::move(ledger.bytes);
    case Bas_Save_Load_1::FileRead::Missing:
        return QByteArray();
    case Bas_Save_Load_1::FileRead::Unreadable:
    case Bas_Save_Load_1::FileRead::TooLarge:
        break;
    }
    return std::nullopt;
}

namespace {
// The names of a ledger's records, trimmed and lower-cased.
QSet<QString> soldNamesOf(QByteArray records)
{
    QSet<QString> names;
    QBuffer buffer(&records);
    buffer.open(QIODevice::ReadOnly);
    Bas_File_Access::LineReader reader(&buffer);
    QByteArray plain;
    while (!reader.atEnd()) {
        Bas_Scrambled_Lines::decodeInto(reader.readLineView(), plain);
        QByteArrayView sold;
        if (Bas_Scrambled_Lines::take(plain, SoldKey, sold))
            names.insert(ledgerKey(Bas_File_Access::fromBytes(sold.toByteArray())));
    }
    return names;
}
} // namespace

QSet<QString> Sold_Names()
{
    const std::optional<QByteArray> records = ledgerRecords();
    return records ? soldNamesOf(*records) : QSet<QString>();
}

qint16 Sell_Price(const QString& name, qint16 value)
{
    return Sell_Price(name, value, Sold_Names());
}

qint16 Sell_Price(const QString& name, qint16 value, const QSet<QString>& soldNames)
{
    if (soldNames.contains(ledgerKey(name)))
        return qint16(Int(value / 2.0) + 1);
    return value;
}

QByteArray Record_Sale(const QByteArray& records, const QString& name)
{
    QByteArray ledger = records;
    if (ledger.endsWith('\r'))
        ledger += '\n';
    else if (!ledger.isEmpty() && !ledger.endsWith('\n'))
        ledger += "\r\n";
    return ledger + Bas_File_Access::toBytes(Bas_Scrambled_Lines::encodedLine(SoldKey, ledgerKey(name))) + "\r\n";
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
        desktop().serverFiles().hideSoldFile(ledgerKey(heldName));
    const QString notice = saleNotice(outcome);
    if (!notice.isEmpty())
        desktop().traceDisplay().Show_Notice(notice);
}

} // namespace

Sale sellHeldFile(const QString& shownName)
{
    using Bas_File_Access::Commit;
    GameState& game = Game();
    const QString held = game.gxfile;
    const QString selected = game.gfile;
    const qint32 cash = game.AgentProfile.score;
    // The ledger as it stands, read once: it prices the file (one that cannot be read holds no
    // name, so the file sells at its full value), takes the sale's record and gives the names sold.
    const std::optional<QByteArray> records = ledgerRecords();
    Sale sale;
    sale.soldNames = records ? soldNamesOf(*records) : QSet<QString>();
    const qint16 price = Sell_Price(shownName, Bas_Target_Generation::Read_File_Value(held), sale.soldNames);
    // The saved game takes the cash and no longer holds the sold file.
    game.Add_To_Cash(price);
    game.gxfile.clear();
    game.gfile.clear();
    Bas_File_Access::makeFolder(Bas_Saved_Folder::saveFolder());
    Commit saved = Commit::NotWritten;
    QByteArray ledger;
    if (records) {
        ledger = Record_Sale(*records, shownName);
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
        sale.soldNames = soldNamesOf(ledger);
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
