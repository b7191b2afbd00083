// Many game days of the rules driven headless with actions drawn from a seeded generator: posts
// through the clock, cracks with their traces, transfers, processor purchases, notes, saves with
// loads, and catches that send the agent back to the last save. How many days: ZL_SOAK_DAYS (30
// unless set; the long run sets 1,000, and then the process's memory must stay flat; under
// AddressSanitizer that long run keeps the allocator's quarantine of freed memory small, or the
// quarantine's own filling would be all the figure shows).
#include "career/Clock.h"
#include "market/ProcessorUpgrade.h"
#include "persist/MaskFile.h"
#include "persist/SavedGame.h"
#include "support/fullCareer.h"
#include "support/gameFixture.h"
#include "tools/Targets.h"
#include "tools/Trace.h"

#include <QDir>
#include <QFile>
#include <random>
#include <unistd.h>

namespace {

constexpr int MinutesPerDay = 24 * 60;
constexpr int CrackerKey = 7;

// The process's resident memory in KiB.
long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

class SoakTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        copyRealDataFolder();
        QDir().mkpath(path(QStringLiteral("saved")));
    }

    std::mt19937 draw{20261213};
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(draw); }

    // A server of the table, through the rules' own lookup; none when the table is empty.
    std::optional<ServerRecord> someServer()
    {
        QList<int> filled;
        for (int slot = 1; slot <= ServerTableSize; ++slot) {
            if (!game.serverTable[slot].address.trimmed().isEmpty())
                filled << slot;
        }
        if (filled.isEmpty())
            return std::nullopt;
        return Targets::findTarget(game.serverTable[filled[pick(0, filled.size() - 1)]].address);
    }

    // Breaks in with the trace running and gets out in time, then takes the money.
    void crackAndTransfer()
    {
        const auto server = someServer();
        if (!server)
            return;
        Trace::startTrace(*server, CrackerKey, TraceOwner::Cracker);
        for (int second = pick(0, qMax(0, server->traceSeconds - 2)); second > 0; --second)
            Trace::traceTick();
        ASSERT_TRUE(game.traceState.running);
        Trace::stopTrace(CrackerKey);
        game.addToCash(server->balance);
        MaskFile::addCrackedServer(*server);
        if (const int slot = game.findServer(*server); slot > 0)
            game.serverTable[slot].balance = 0;
    }

    // Stays too long: caught, the career ends, and the agent loads the last save.
    void getCaught()
    {
        const auto server = someServer();
        if (!server)
            return;
        recorder.calls.clear();
        Trace::startTrace(*server, CrackerKey, TraceOwner::Cracker);
        for (int second = 0; second <= server->traceSeconds + 1 && game.traceState.running; ++second)
            Trace::traceTick();
        ASSERT_TRUE(recorder.calls.contains(QStringLiteral("showCaughtScreen")));
        loadLastSave();
    }

    void buyProcessor()
    {
        const QStringList offer = ProcessorUpgrade::loadProcessorOffer();
        if (!offer.isEmpty())
            ProcessorUpgrade::upgradeProcessor(offer[pick(0, offer.size() - 1)]);
    }

    void loadLastSave()
    {
        game.reset();
        SavedGame::loadGame(path(QStringLiteral("saved/Soak.tvr")));
        game.dataList = game.loadedDataList; // as the control center does when it opens
    }

    // Saves, loads the save back and finds the career as it was.
    void saveAndLoad()
    {
        ASSERT_TRUE(SavedGame::saveGame());
        // Nothing of the commit stays beside the career's files.
        ASSERT_EQ(QDir(path(QStringLiteral("saved"))).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  (QStringList{QStringLiteral("Soak.msk"), QStringLiteral("Soak.tvr")}));
        const AgentProfileRecord agent = game.agentProfile;
        const GameClockRecord clock = game.gameClock;
        const qint32 cracked = qMin(game.crackedCount, CrackedListSize);
        int servers = 0;
        for (int slot = 1; slot <= ServerTableSize; ++slot)
            servers += game.serverTable[slot].address.trimmed().isEmpty() ? 0 : 1;
        loadLastSave();
        ASSERT_EQ(game.agentProfile.codename, agent.codename);
        ASSERT_EQ(game.agentProfile.cash, agent.cash);
        ASSERT_EQ(game.agentProfile.processorSpeed, agent.processorSpeed);
        ASSERT_EQ(game.gameClock.day, clock.day);
        ASSERT_LE(game.crackedCount, cracked); // the save sweeps repeated servers out
        int loadedServers = 0;
        for (int slot = 1; slot <= ServerTableSize; ++slot)
            loadedServers += game.serverTable[slot].address.trimmed().isEmpty() ? 0 : 1;
        ASSERT_EQ(loadedServers, servers);
    }
};

int soakDays()
{
    bool ok = false;
    const int days = qEnvironmentVariableIntValue("ZL_SOAK_DAYS", &ok);
    return ok && days > 0 ? days : 30;
}

} // namespace

TEST_F(SoakTest, DaysOfPlayKeepEverySaveLoadableAndMemoryFlat)
{
    // A long-played career, its tables full from the start: memory that grows after day 100 is
    // then the game's leak, not the career's data.
    fillFullCareer(game);
    game.agentProfile.codename = QStringLiteral("Soak");
    game.agentProfile.cash = 2000;
    game.agentProfile.processorSpeed = 100;
    ASSERT_TRUE(SavedGame::saveGame());

    const int days = soakDays();
    long memoryAtDay100 = 0;
    for (int day = 1; day <= days; ++day) {
        // The day's actions at random minutes, the clock running between them.
        int minute = 0;
        for (int action = pick(0, 6); action > 0; --action) {
            for (const int until = pick(minute, MinutesPerDay - 1); minute < until; ++minute)
                Clock::advanceOneMinute();
            switch (pick(0, 9)) {
            case 0:
            case 1:
            case 2:
            case 3:
                crackAndTransfer();
                break;
            case 4:
                buyProcessor();
                break;
            case 5:
            case 6:
                if (const auto s = someServer())
                    game.addToDataList(s->address);
                break;
            case 7:
                saveAndLoad();
                break;
            case 8:
                if (day % 5 == 0)
                    getCaught();
                break;
            default:
                break;
            }
            if (HasFatalFailure())
                return;
        }
        for (; minute < MinutesPerDay; ++minute)
            Clock::advanceOneMinute();
        saveAndLoad();
        if (HasFatalFailure())
            return;
        recorder.calls.clear();
        if (day == 100)
            memoryAtDay100 = residentKiB();
        if (day % 100 == 0)
            std::printf("day %d: memory %ld KiB, %d cracked\n", day, residentKiB(), game.crackedCount);
    }
    const long memoryAtEnd = residentKiB();
    std::printf("%d days: %d cracked, cash %d, memory %ld KiB at day 100 and %ld KiB at the end\n", days,
                game.crackedCount, game.agentProfile.cash, memoryAtDay100, memoryAtEnd);
    if (days >= 1000) {
        EXPECT_LE(memoryAtEnd, memoryAtDay100 * 11 / 10);
    }
}
