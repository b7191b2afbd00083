#pragma once
// The password cracker's engine: eight letter slots run through the alphabet, one letter a tick,
// each stopping on its letter of the password in turn; and the pace of the ticks, set by the
// processor speed. The cracker window only shows what the engine holds.

#include <QChar>
#include <QString>
#include <array>
#include <optional>

namespace CrackEngine {

constexpr int Slots = 8;
constexpr int Letters = 26;

// The interval of the tick after one taken at this processor speed (MHz): R(10 / speed x 3000) ms,
// at least 1 ms; 300 ms at 100 MHz. A speed of 0 or less has no pace: nothing (the interval stays
// as it stands).
std::optional<int> tickIntervalMs(qint32 cpuspeed);

// What one tick did.
struct Tick {
    int slot = 0;          // the slot that showed a letter (1..8); 0 past the eighth slot
    bool matched = false;  // that letter is the password's
    bool complete = false; // the eighth slot matched: the password is found
};

class Engine {
public:
    Engine() { clearSlots(); }
    // Every slot unknown ("?") and unmatched; where the crack stands is left as it is.
    void clearSlots();
    // A new crack of this password: the slots cleared, the first letter of the first slot next.
    // Only the first eight characters count, compared trimmed and without regard to case.
    void start(const QString& password);
    // One letter: the slot at slotPosition shows the letter letterNumber and compares it with the
    // password's character there. A match moves on to the next slot (the eighth completes the
    // crack); a slot that showed "Z" without one is left unmatched and the next slot begins. Past
    // the eighth slot a tick changes nothing but letterNumber.
    Tick tick();

    // What slot 1..8 shows: "?" until the crack reaches it, then its last letter.
    QChar letter(int slot) const { return m_letters[slot]; }
    bool matched(int slot) const { return m_matched[slot]; }
    bool complete() const { return m_complete; }
    // The letters the slots stopped on, lower-cased, in slot order: the password as found.
    QString foundPassword() const;

    int slotPosition = 1; // the slot being cracked, 1..8 (9 once the eighth is left unmatched)
    int letterNumber = 1; // the next letter to show in it, 1 = "A" ... 26 = "Z"

private:
    QString m_password;
    std::array<QChar, Slots + 1> m_letters{}; // 1..8
    std::array<bool, Slots + 1> m_matched{};
    bool m_complete = false;
};

// The ticks a crack of this password takes until it completes; nothing when it never does (a
// character that is not a letter in the eighth place, or a password shorter than eight).
std::optional<int> ticksToCrack(const QString& password);
// The designed time of a crack in a freshly opened cracker: the first tick after its first
// interval, each later one a processor-paced interval after the one before. Nothing when the
// crack never completes or the speed has no pace.
std::optional<qint64> designedCrackMs(const QString& password, qint32 cpuspeed);

} // namespace CrackEngine
