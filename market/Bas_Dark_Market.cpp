#include "market/Bas_Dark_Market.h"

#include "core/Desktop.h"
#include "core/GameState.h"
#include "core/Random.h"
#include "market/Bas_Upgrade.h"
#include "persist/Bas_Save_Load_1.h"
#include "persist/Bas_Saved_Folder.h"
#include "persist/Bas_Scrambled_Lines.h"
#include "core/Bas_File_Access.h"
#include "world/Bas_Target_Generation.h"

#include <QFile>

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

qint16 Sell_Price(const QString& name, qint16 value)
{
    const QString key = ledgerKey(name);
    QFile ledger(ledgerPath());
    if (ledgerPath().isEmpty() || !Bas_Scrambled_Lines::openForReading(ledger))
        return value;
    Bas_File_Access::LineReader reader(&ledger);
    QByteArray plain;
    while (!reader.atEnd()) {
        Bas_Scrambled_Lines::decodeInto(reader.readLineView(), plain);
        QByteArrayView sold;
        if (!Bas_Scrambled_Lines::take(plain, SoldKey, sold))
            continue;
        if (ledgerKey(Bas_File_Access::fromBytes(sold.toByteArray())) == key)
            return qint16(Int(value / 2.0) + 1);
    }
    return value;
}

bool Record_Sale(const QString& name)
{
    const QString line = Bas_Scrambled_Lines::encodedLine(SoldKey, ledgerKey(name));
    return Bas_File_Access::appendLines(ledgerPath(), {line});
}

qint16 Sell_File(const QString& shownName)
{
    GameState& game = Game();
    const QString held = game.gxfile;
    const qint16 price = Sell_Price(shownName, Bas_Target_Generation::Read_File_Value(held));
    const bool recorded = Record_Sale(shownName);
    game.AgentProfile.score = Bas_Upgrade::addToCash(game.AgentProfile.score, price);
    desktop().serverFiles().hideSoldFile(ledgerKey(held));
    game.gxfile.clear();
    game.gfile.clear();
    if (!recorded) {
        // Saved after the payment, so the saved game holds the cash and no longer the sold file.
        Bas_Save_Load_1::Recreate_Save_Folder();
        desktop().traceDisplay().Show_Notice(unrecordedNotice());
    }
    return price;
}

QString unrecordedNotice()
{
    return QStringLiteral("Sale paid but not recorded: the ledger could not be written");
}

} // namespace Bas_Dark_Market
