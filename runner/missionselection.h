#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/saved_keys.h"
#include "platform/core/component.h"
#include "platform/core/random.h"

namespace lr {

class KeyValueStore;

/// The mission slots: 100 numbered goals kept in the progress store, generated once per
/// install with random types and targets, and the current targets of the slot loaded last.
///
/// A slot is "Mission" + n + "Type" (integer 1..9) and "Level" + n + "Data" (its target as
/// text: a whole number in decimal, or a word). Type 10 (jumps) is understood when loaded but
/// never drawn.
class Missionselection : public Component {
public:
    static constexpr int kSlots = 100;
    /// Types 1..9 are drawn; 10 is read but never generated.
    static constexpr int kDrawnTypes = 9;
    static constexpr int kLastType = 10;

    /// The kinds of goal, by stored type number.
    enum Type {
        kDistance = 1,
        kCoins = 2,
        kWord = 3,
        kDouble = 4,
        kMagnet = 5,
        kBooster = 6,
        kKey = 7,
        kShield = 8,
        kSlide = 9,
        kJump = 10
    };

    // The current targets: what the slot loaded last asks for; 0 (or empty) for the others.
    static inline int Distance = 0;
    static inline int Coins = 0;
    static inline int Jump = 0;
    static inline int Slide = 0;
    static inline int Doublecount = 0;
    static inline int Boostercount = 0;
    static inline int Keycount = 0;
    static inline int Magnetcount = 0;
    static inline int Shieldcount = 0;
    static inline std::string Targettext;
    /// The slot loaded last (11 at process start, before anything loads one).
    static inline int Missionnumber = 11;
    /// The slot the mission flow has reached (see Missiontarget).
    static inline int Levelnumber = 0;
    static inline std::vector<std::string> Levelvalues;  ///< used while generating
    static constexpr std::string_view Iscreatedlevels = SavedKeys::MissionsCreatedKey;
    static constexpr std::string_view Mission0Type = SavedKeys::MissionZeroKey;
    static inline Missionselection* Mee = nullptr;

    // What a slot's target is drawn from, by type (scene configuration).
    std::vector<std::string> Targetwords{"KOVAL", "HELLO"};
    std::vector<int> Distancetargets{500, 1000, 2000, 3000, 4000};
    std::vector<int> Cointargets{500, 1000, 1500, 1800, 2000};
    std::vector<int> Counttargets{1, 1, 1, 1, 1, 1};
    /// Developer aid (the --dev flag): while Space is held, every frame loads a random slot.
    bool Developeraid = false;

    std::string typeName() const override { return "Missionselection"; }
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    /// Draws and stores slot `n`: a type from 1..9 and a target from that type's list.
    void GenerateSlot(int n);
    /// Puts slot `n`'s target into the current target of its type; other types load nothing.
    void LoadSlot(int n);
    /// Every current target back to 0 or empty.
    static void clearTargets();

    /// Stored type and target of slot `n` (0 and empty when it was never stored).
    static int storedType(const KeyValueStore& store, int n);
    static std::string storedTarget(const KeyValueStore& store, int n);
    /// A stored target read as a whole number; 0 (and a log line by the caller) when it is not.
    static bool parseTarget(std::string_view text, int& value);

private:
    KeyValueStore& store() const;
    void generateMissing();
    std::string drawTarget(int type);

    Random slotRandom_;
};

}  // namespace lr
