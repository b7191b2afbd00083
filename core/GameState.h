#pragma once
// The one in-memory record of the running career, and the operations that belong to its tables.

#include <QString>
#include <QStringList>
#include <array>

struct ServerRecord {
    QString address;
    QString hostName;
    QString password;
    qint32 balance = 0;
    QString firstFile;
    QString secondFile;
    qint32 fileCount = 0;
    qint32 traceSeconds = 0;

    bool operator==(const ServerRecord&) const = default;
};

struct AgentProfileRecord {
    QString codename;
    QString email;
    QString location;
    qint32 ownedServers = 0;
    qint32 cash = 0;
    qint32 processorSpeed = 0;
};

struct GameClockRecord {
    qint32 day = 0;
    qint32 hour = 0;
    qint32 minute = 0;
    bool afternoon = false;
};

// Ten tool flags, in the order of the saved game's "tools:" line.
struct OwnedToolsRecord {
    bool ipLookup = false;
    bool passwordCracker = false;
    bool basicLookup = false;
    bool shops = false;
    bool automaticProxy = false;
    bool fileRipper = false;
    bool darkMarket = false;
    bool chatBoard = false;
    bool hackerBoard = false;
    bool newsBoard = false;

    static constexpr int Count = 10;
    bool& flag(int position); // position 1..10
    bool flag(int position) const;
};

// The tool that started the running trace (the numbers are the game's own).
enum class TraceOwner : qint32 {
    None = 0,
    Connection = 1, // the connection window
    Cracker = 2,    // the password cracker
};

struct TraceStateRecord {
    TraceOwner owner = TraceOwner::None;
    qint32 secondsLeft = 0;
    bool running = false;
    bool proxyActive = false;
    qint32 ownerKey = 0;
};

// The agency's bank code: the one a money transfer asks for, shown in the control center's status bar.
inline constexpr char AgencyBankCode[] = "604938";

constexpr int ServerTableSize = 100;
constexpr int CrackedListSize = 800;
constexpr int BoardListSize = 12;
constexpr int MarketListSize = 4;
constexpr int LoadedDataListSize = 30;

// Numbered tables are indexed from 1; element 0 is never used.
template <int N> using SlotTable = std::array<ServerRecord, N + 1>;
template <int N> using TextSlots = std::array<QString, N + 1>;

struct GameData {
    AgentProfileRecord agentProfile;
    GameClockRecord gameClock;
    OwnedToolsRecord ownedTools;
    SlotTable<ServerTableSize> serverTable;
    SlotTable<CrackedListSize> crackedList;
    qint32 crackedCount = 0;
    TextSlots<BoardListSize> hackerBoardPosts;
    TextSlots<BoardListSize> newsBoardPosts;
    TextSlots<BoardListSize> chatNicknames;
    TextSlots<MarketListSize> marketFiles;
    QStringList dataList;
    QStringList loadedDataList;
    QString selectedFile;
    QString heldFile;
    ServerRecord viewedServer;
    TraceStateRecord traceState;
    bool closingAllTools = false;
};

class GameState : public GameData {
public:
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // Back to the values at program start: empty texts, zero numbers, false flags, empty tables.
    void reset();

    // Adds an amount to the agent's cash (a negative one takes it); the cash stops at the ends of
    // its 32-bit range instead of wrapping round.
    void addToCash(qint64 amount);
    // The cash after such a change.
    static qint32 cashAfter(qint32 cash, qint64 amount);

    int findServer(const ServerRecord& record) const;
    void sweepCrackedList();
    void addToDataList(const QString& text);
    void removeDataListDuplicates();
    int wrapDataListIndex(int i) const;

private:
    GameState() = default;
    friend GameState& gameState();
};

// The single game state of the process.
GameState& gameState();

// The data list as the player sees it: each changes dataList as its GameState operation does
// (addToDataList, removeDataListDuplicates), then has the control center show the list again.
void noteInDataList(const QString& text);
void dropDataListDuplicates();
