// The sold-file ledger: the price of a file (named by the input's last line) as the ledger sets
// it, then the whole ledger with one more sale, which must read back as whole lines holding every
// name sold before.
#include "persist/Ledger.h"
#include "core/GameState.h"
#include "fuzzSupport.h"
#include "market/FileSales.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSupport::programFolder();
    gameState().reset();
    gameState().agentProfile.codename = QStringLiteral("Nyx");
    const QByteArray bytes = fuzzSupport::bytesOf(data, size);
    fuzzSupport::writeProgramFile(QStringLiteral("saved/Nyx.tvs"), bytes);
    const QString name = QString::fromLatin1(bytes.mid(bytes.lastIndexOf('\n') + 1, 64));
    const qint16 price = FileSales::sellPrice(name, 100);
    if (price != 100 && price != 51)
        __builtin_trap();
    const QSet<QString> sold = FileSales::soldNames();
    const std::optional<QByteArray> records = Ledger::ledgerRecords();
    if (!records || *records != bytes) // every line, a last one without its end included
        __builtin_trap();
    // The ledger a sale writes ends with a whole line and keeps every record before it.
    const QByteArray after = Ledger::recordSale(*records, name);
    fuzzSupport::writeProgramFile(QStringLiteral("saved/Nyx.tvs"), after);
    if (!after.startsWith(*records) || !after.endsWith("\r\n") || Ledger::ledgerRecords() != after)
        __builtin_trap();
    // Nothing glued onto a record, nothing dropped.
    if (!FileSales::soldNames().contains(sold))
        __builtin_trap();
    return 0;
}
