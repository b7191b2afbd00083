/*
 * Builds one fixed, fully populated game from arithmetic on slot numbers alone, with no random
 * draws, so every run yields the same bytes. fillFullCareer resets the game, then fills the
 * profile, the tool flags, the clock, the noted list, both boards and both server tables through
 * the local address and server helpers. setCareerVariant then changes a handful of fields, and
 * careerLedger builds a matching sale ledger, to give two versions that differ.
 */
#include "support/fullCareer.h"

#include "persist/Ledger.h"

namespace {
QString address(int a, int b)
{
    return QStringLiteral("%1.%2.%3.%4").arg(10 + a % 200).arg(a % 251 + 1).arg(b % 253 + 1).arg((a * 7 + b) % 255 + 1);
}

// For example, n=5 gives the host "fjordamber.com" and the password "amberfjo", cut to eight
// characters. Its balance is -65, because multiples of 5 go negative. It has two files,
// "payroll5.txt" and "memo5.doc", and a trace of 10 seconds.
ServerRecord server(int n, int salt)
{
    static const char* const words[] = {"amber", "basalt", "cobalt", "delta", "ember", "fjord", "garnet", "harbor"};
    ServerRecord record;
    record.address = address(n, salt);
    record.hostName = QLatin1String(words[n % 8]) + QLatin1String(words[(n / 8) % 8]) + QStringLiteral(".com");
    record.password = (QLatin1String(words[(n + 3) % 8]) + QLatin1String(words[n % 8])).left(8);
    record.balance = (n % 5 == 0) ? -n * 13 : n * 1237;
    record.fileCount = n % 3;
    if (record.fileCount >= 1)
        record.firstFile = QStringLiteral("payroll%1.txt").arg(n % 12);
    if (record.fileCount == 2)
        record.secondFile = QStringLiteral("memo%1.doc").arg(n % 7);
    record.traceSeconds = 5 + n % 46;
    return record;
}
} // namespace

void fillFullCareer(GameState& game)
{
    game.reset();
    AgentProfileRecord& agent = game.agentProfile;
    agent.codename = QStringLiteral("Nyx");
    agent.email = QStringLiteral("nyx@tda.net");
    agent.location = QStringLiteral("Z\u00fcrich \u20ac\u00ff"); // a Latin-1 letter, then two that do not survive
    agent.cash = 1234567;
    agent.processorSpeed = 1400;
    for (int k = 1; k <= OwnedToolsRecord::Count; ++k)
        game.ownedTools.flag(k) = k % 3 != 0;
    game.gameClock = {142, 7, 33, true};
    game.selectedFile = QStringLiteral("memo3.doc");
    game.heldFile = QStringLiteral("payroll5.txt");
    for (int i = 1; i <= LoadedDataListSize; ++i)
        game.dataList << (i % 2 ? address(i, 99) : QStringLiteral("  host%1.net  ").arg(i));
    for (int slot = 1; slot <= BoardListSize; ++slot) {
        game.hackerBoardPosts[slot] = QStringLiteral("Fresh targets %1 and %2").arg(address(slot, 1), address(slot, 2));
        game.newsBoardPosts[slot] = QStringLiteral("News %1: a breach at %2%").arg(slot).arg(address(slot, 3));
    }
    for (int slot = 1; slot <= ServerTableSize; ++slot)
        game.serverTable[slot] = server(slot, 17);
    for (int i = 1; i <= CrackedListSize; ++i)
        game.crackedList[i] = server(i, 1000 + i);
    // The cracked count and the owned-server count both match the filled list, so nothing in the
    // list is left uncounted.
    game.crackedCount = CrackedListSize;
    agent.ownedServers = CrackedListSize;
}

void setCareerVariant(GameState& game, int variant)
{
    // Each touched field is set in both branches, so the last call alone decides the result. Any
    // odd variant, negative ones included, picks the second version.
    const bool second = variant % 2 != 0;
    game.agentProfile.cash = second ? 2345678 : 1234567;
    game.gameClock.minute = second ? 34 : 33;
    game.serverTable[1].balance = second ? 77 : 1237;
    game.crackedList[1].password = second ? QStringLiteral("bravobbb") : QStringLiteral("alphaaaa");
    game.crackedList[CrackedListSize].balance = second ? 5 : 6;
}

QByteArray careerLedger(int variant)
{
    QByteArray ledger;
    // Variant 0 gives 30 sales and variant 1 gives 31. Each call feeds the previous ledger back
    // in.
    for (int sale = 1; sale <= 30 + variant % 2; ++sale)
        ledger = Ledger::recordSale(ledger, QStringLiteral("file%1.txt").arg(sale));
    return ledger;
}
