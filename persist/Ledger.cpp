#include "persist/Ledger.h"

#include "core/TextFile.h"
#include "persist/Bas_Save_Load_1.h"
#include "persist/Bas_Saved_Folder.h"
#include "persist/Bas_Scrambled_Lines.h"

#include <QBuffer>

namespace Ledger {

namespace {
const QLatin1StringView SoldKey("soldfile:");
} // namespace

QString ledgerKey(const QString& name)
{
    return Bas_Scrambled_Lines::trimSpaces(name).toLower();
}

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

QSet<QString> soldNamesOf(QByteArray records)
{
    QSet<QString> names;
    QBuffer buffer(&records);
    buffer.open(QIODevice::ReadOnly);
    TextFile::LineReader reader(&buffer);
    QByteArray plain;
    while (!reader.atEnd()) {
        Bas_Scrambled_Lines::decodeInto(reader.readLineView(), plain);
        QByteArrayView sold;
        if (Bas_Scrambled_Lines::take(plain, SoldKey, sold))
            names.insert(ledgerKey(TextFile::fromBytes(sold.toByteArray())));
    }
    return names;
}

QByteArray Record_Sale(const QByteArray& records, const QString& name)
{
    QByteArray ledger = records;
    if (ledger.endsWith('\r'))
        ledger += '\n';
    else if (!ledger.isEmpty() && !ledger.endsWith('\n'))
        ledger += "\r\n";
    return ledger + TextFile::toBytes(Bas_Scrambled_Lines::encodedLine(SoldKey, ledgerKey(name))) + "\r\n";
}

} // namespace Ledger
