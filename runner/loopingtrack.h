#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/tracked.h"

namespace lr {

class GameObject;
class Player;

/// The endless track. It keeps two slots ahead of the rider and, whenever the rider comes
/// within reach of the slot it is heading for, moves a piece into the other slot one piece
/// length further on; nothing is created or destroyed while running. Each piece exists twice,
/// once in each group, so a piece can stand in one slot while its twin is laid into the next.
///
/// It also creates the single-run rider, lays a race's fixed course, drops power-ups ahead of
/// the rider and switches the booster flight's sky coins.
class Loopingtrack : public Component {
public:
    /// Within this many units of the slot ahead, the next piece is laid.
    static constexpr float kLayDistance = 250.0f;
    static constexpr float kSpeedStepPerTwoPieces = 0.4f;
    static constexpr int kRaceCourseLength = 10;
    /// Each piece group holds 32 ordinary pieces, then the booster route's three (32 to 34),
    /// laid in turn while the booster flies.
    static constexpr int kGroupLength = 35;
    static constexpr int kFirstBoosterPiece = 32;
    static constexpr int kLastBoosterPiece = 34;
    /// Race course orders, by theme number 1..8: indices into Group2.
    static constexpr std::array<std::array<int, kRaceCourseLength>, 8> kMultiorders{{
        {1, 3, 2, 6, 5, 4, 7, 10, 8, 9},
        {3, 5, 6, 8, 7, 1, 10, 2, 4, 9},
        {2, 7, 5, 6, 9, 4, 10, 3, 1, 8},
        {5, 6, 3, 4, 1, 7, 9, 8, 2, 10},
        {4, 7, 3, 2, 6, 1, 8, 9, 10, 5},
        {8, 9, 7, 6, 5, 4, 3, 2, 1, 10},
        {9, 5, 7, 1, 2, 4, 3, 6, 8, 10},
        {3, 4, 10, 6, 5, 2, 7, 1, 8, 9},
    }};
    /// How far ahead of the rider the upgrade drop places a pick-up, by level 1..5.
    static constexpr std::array<float, 5> kMagnetDrop{650, 550, 450, 350, 250};
    static constexpr std::array<float, 5> kDoubleDrop{610, 510, 410, 310, 210};
    static constexpr std::array<float, 5> kShieldDrop{620, 520, 420, 320, 220};
    static constexpr std::array<float, 5> kKeyDrop{630, 530, 430, 330, 230};
    static constexpr std::array<float, 5> kBoosterDrop{640, 540, 440, 340, 240};
    /// A pick-up at this z or below is parked, waiting to be dropped again.
    static constexpr float kParkedZ = -1000.0f;
    static constexpr float kDropHeight = 30.0f;
    static constexpr float kRandomDropAhead = 250.0f;
    static constexpr float kLookChangerDropAhead = 300.0f;
    /// In the endless run the pieces laid last stay awake: the one just laid, the one ahead
    /// of the rider, the one under it and the one it just left, still at the camera's back.
    /// Every other piece sleeps (is switched off) until it is laid again, so the hoppers,
    /// coins and grounds of pieces the rider cannot reach cost nothing. A race lays its whole
    /// course awake.
    static constexpr std::size_t kAwakePieces = 4;

    static inline Loopingtrack* Mee = nullptr;

    // Scene configuration.
    Ref<GameObject> Point1;
    Ref<GameObject> Point2;
    std::vector<Ref<GameObject>> Group1;
    std::vector<Ref<GameObject>> Group2;
    float Piecelength = 261.0f;
    std::vector<Ref<GameObject>> Topcoinsgroup;
    std::vector<Ref<GameObject>> Boosterpwr;
    std::vector<Ref<GameObject>> Doublepwr;
    std::vector<Ref<GameObject>> Magnetpwr;
    std::vector<Ref<GameObject>> Keypwr;
    std::vector<Ref<GameObject>> Shieldpwr;
    Ref<GameObject> Changecharacterobject;
    std::array<float, 4> Droplanes{-6.5f, 0.0f, 6.5f, 6.5f};
    Ref<GameObject> Playerposition;
    /// A race's podium points, first place first; a place message stands its sender there.
    std::vector<Ref<GameObject>> rankspos;

    // State.
    int Nextslot = 1;
    int Nextpiece = 0;
    int Lastpiece = 0;
    int Piececount = 0;
    int Boosterpiece = 0;
    float Playerdistace = 0;
    Ref<GameObject> Playertoinstantiate;
    std::vector<int> Themedata;
    std::array<int, kRaceCourseLength> Multitrackarray{};

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void ShowSkyCoins();
    void HideSkyCoins();
    void ResetCulling();
    void LayNextPiece();
    void DropRandomPower();
    void DropUpgradedPowers();
    /// One kind's upgrade drop: its item 0, when parked, goes the distance its stored level
    /// gives ahead of the rider; levels outside 1..5 drop nothing.
    void DropDouble();
    void DropMagnet();
    void DropKey();
    void DropBooster();
    void DropShield();

    /// The piece laid next after drawing `drawn` when `last` was laid before: a repeat is
    /// nudged to a neighbour (0 and 1 go to 2, the rest one down), so no piece follows itself.
    static int avoidRepeat(int drawn, int last);

    /// The letter pick-up (while a word is being collected) goes to a free lane of the piece in
    /// the slot at `slotZ`, when it is not already ahead of the rider.
    void PlaceLetter(float slotZ);
    /// The letter lands this far ahead of the rider at least, so it has come down before the
    /// rider gets there; and within the piece's clear stretch.
    static constexpr float kLetterAheadOfRider = 80.0f;
    static constexpr float kLetterFromSlot = 20.0f;
    static constexpr float kLetterToSlotEnd = 230.0f;
    static constexpr float kLetterDropHeight = 5.0f;

    /// Wakes the sleeping pieces that lie at depth z: a respawn may go back further than the
    /// pieces kept awake.
    void wakePiecesAt(float z);

private:
    Player* rider() const;
    void layPiece(GameObject* piece, const glm::vec3& at);
    void sleepAllPieces();
    void keepAwake(GameObject& piece);
    void setSlotTrigger(const Ref<GameObject>& slot, bool on);
    void advanceBoosterPiece();
    void checkGroupLength(const std::vector<Ref<GameObject>>& group, const char* name);
    void drawNextPiece();
    float dropLaneX();
    bool laneIsFree(float x, float z) const;
    void dropByLevel(const std::vector<Ref<GameObject>>& pickups, std::string_view levelKey,
                     const std::array<float, 5>& distances);
    void layRaceCourse();

    bool piecesSleep_ = false;
    std::array<Ref<GameObject>, kAwakePieces> awake_;  ///< newest first
};

}  // namespace lr
