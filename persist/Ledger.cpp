/*
 * Reads the agent's ledger through SavedGame::readCareerFile: a missing file gives empty records,
 * and a failed or oversized read gives nothing. soldNamesOf decodes each scrambled line and
 * collects the "soldfile:" names, folded by ledgerKey. recordSale only builds the new ledger text,
 * one encoded line longer, for the caller to commit.
 */
#include "persist/Ledger.h"

#include "core/TextFile.h"
#include "persist/SavedFolder.h"
#include "persist/SavedGame.h"
#include "persist/ScrambledFile.h"

#include <QBuffer>

namespace Ledger {

namespace {
const QLatin1StringView SoldKey("soldfile:");
} // namespace

QString ledgerKey(const QString& name)
{
    // Writing and lookup both fold names here, so " Nyx.EXE " and "nyx.exe" are one sold file.
    return ScrambledFile::trimSpaces(name).toLower();
}

QString ledgerPath()
{
    return SavedFolder::agentFilePath(QStringLiteral(".tvs"));
}

std::optional<QByteArray> ledgerRecords()
{
    const QString path = ledgerPath();
    if (path.isEmpty())
        return std::nullopt;
    SavedGame::CareerFile ledger = SavedGame::readCareerFile(path);
    // Missing maps to empty records, so a career with no ledger has no sales.
    switch (ledger.state) {
    case SavedGame::FileRead::Read:
        return std::move(ledger.bytes);
    case SavedGame::FileRead::Missing:
        return QByteArray();
    case SavedGame::FileRead::Unreadable:
    case SavedGame::FileRead::TooLarge:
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
        ScrambledFile::decodeInto(reader.readLineView(), plain);
        QByteArrayView sold;
        if (ScrambledFile::take(plain, SoldKey, sold))
            names.insert(ledgerKey(TextFile::fromBytes(sold.toByteArray())));
    }
    return names;
}

QByteArray recordSale(const QByteArray& records, const QString& name)
{
    QByteArray ledger = records;
    // A last line cut after its '\r' needs only '\n'. A line with no ending gets "\r\n". Empty
    // records get nothing, so the new record opens the file.
    if (ledger.endsWith('\r'))
        ledger += '\n';
    else if (!ledger.isEmpty() && !ledger.endsWith('\n'))
        ledger += "\r\n";
    return ledger + TextFile::toBytes(ScrambledFile::encodedLine(SoldKey, ledgerKey(name))) + "\r\n";
}

} // namespace Ledger
