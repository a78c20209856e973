#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lr {

/// Every key the game keeps in the progress store, defined once. Components name a stored
/// value only through these constants and builders, so a key's spelling (odd ones included:
/// "Characters11111", "Distanceata", "sss") lives in one place.
///
/// The "...WhenMissing" constants are what a reader uses while a key has never been written;
/// the component that owns a key writes its first value lazily, when it first needs it.
///
/// Key constants carry the game's historical names where it has them; the rest follow the
/// same "...Key" pattern so the table reads as one list.
struct SavedKeys {
    SavedKeys() = delete;

    // Integers.
    static constexpr std::string_view CoinsKey = "CoinsEarned";
    static constexpr std::string_view LivesKey = "Playerlives00";  ///< save-me lives
    static constexpr std::string_view KeysKey = "Keys";            ///< editor-run continues
    static constexpr std::string_view MagnetLevelKey = "Magnet1";  ///< upgrade levels 0..5
    static constexpr std::string_view RocketLevelKey = "Rocket1";
    static constexpr std::string_view KeyLevelKey = "Key1";
    static constexpr std::string_view ShieldLevelKey = "Shield1";
    static constexpr std::string_view DoubleLevelKey = "Double1";
    static constexpr std::string_view BestScoreKey = "BestScore";
    static constexpr std::string_view BestDistanceKey = "Distanceata";  ///< editor runs
    static constexpr std::string_view CandiesKey = "splCandies";
    static constexpr std::string_view SoundMutedKey = "sss";  ///< 1 when muted
    /// The mission slot the player has reached, 1..100; a new run shows it.
    static constexpr std::string_view MissionReachedKey = "Missionreached";
    /// 1 once the first-launch install postback got through.
    static constexpr std::string_view FirstLaunchSentKey = "FirstLaunchSent";
    /// Runs ended by a crash, ever: the first few of a new player's show no interstitial.
    static constexpr std::string_view RunsEndedKey = "Runsended";
    /// 1 (or missing) while the player lets the game keep analytics events, 0 once turned off.
    static constexpr std::string_view AnalyticsOnKey = "Analyticson";

    // Texts.
    static constexpr std::string_view BoardsKey = "Boards";               ///< "0"/"1" flags
    static constexpr std::string_view CharactersKey = "Characters11111";  ///< "0"/"1" flags
    static constexpr std::string_view HelpShownKey = "Helpshown";  ///< "true" after the tutorial
    /// "true" until the editor-level track has started once, then "false".
    static constexpr std::string_view EditorTrackFirstStartKey = "something";
    /// The install referrer waiting to be delivered; "yes" once nothing is left to send.
    static constexpr std::string_view SentRefKey = "sentref";
    static constexpr std::string_view UserNameKey = "myuname";
    /// Names of levels opened for play on this phone, joined by "_".
    static constexpr std::string_view OpenedLevelsKey = "ulevelss";
    /// Names of levels created on this phone, joined by "_".
    static constexpr std::string_view CreatedLevelsKey = "createulevels";
    /// Names of levels uploaded from this phone, each preceded by "_".
    static constexpr std::string_view UploadedLevelsKey = "lastlevel";
    /// "true" once the mission slots have been generated.
    static constexpr std::string_view MissionsCreatedKey = "Iscreated00";
    /// "0", written when missing by the mission slots' first start.
    static constexpr std::string_view MissionZeroKey = "Zeromission";

    /// Every fixed key, for checks that walk them all.
    static constexpr std::array<std::string_view, 27> kFixedKeys = {
        CoinsKey,
        LivesKey,
        KeysKey,
        MagnetLevelKey,
        RocketLevelKey,
        KeyLevelKey,
        ShieldLevelKey,
        DoubleLevelKey,
        BestScoreKey,
        BestDistanceKey,
        CandiesKey,
        SoundMutedKey,
        FirstLaunchSentKey,
        BoardsKey,
        CharactersKey,
        HelpShownKey,
        EditorTrackFirstStartKey,
        SentRefKey,
        UserNameKey,
        OpenedLevelsKey,
        CreatedLevelsKey,
        UploadedLevelsKey,
        MissionsCreatedKey,
        MissionZeroKey,
        MissionReachedKey,
        RunsEndedKey,
        AnalyticsOnKey,
    };

    static constexpr int kLivesWhenMissing = 3;
    static constexpr int kKeysWhenMissing = 3;
    static constexpr int kMaxUpgradeLevel = 5;
    /// Boards and riders: only the first one is owned on a fresh install.
    static constexpr std::string_view kOwnedWhenMissing = "1000000000";
    static constexpr std::string_view kSentRefWhenMissing = "no";
    static constexpr std::string_view kTrue = "true";
    static constexpr std::string_view kFalse = "false";
    static constexpr int kMissionSlots = 100;

    // Key families. Numbers are plain decimal with no leading zeros ("Mission7Type").

    /// The level text of level `name`: the key is the name itself.
    static std::string levelText(std::string_view name);
    static std::string skyboxNumber(std::string_view name);  ///< integer: the level's sky
    static std::string lvlDistance(std::string_view name);   ///< integer: end-marker index
    static std::string isPublished(std::string_view name);   ///< "true"/"false": uploaded
    static std::string uname(std::string_view name);         ///< text: the creator's name
    static std::string missionType(int slot);                ///< integer 1..9, slot 1..100
    static std::string levelData(int slot);                  ///< text: the slot's target

    // "0"/"1" flag texts ("Boards", "Characters11111"): character k stands for item k + 1.

    /// Whether item `index` + 1 is owned; false when the text is too short to say.
    static bool flagSet(std::string_view flags, int index);
    /// `flags` with character `index` set to "1", padded with "0" when shorter.
    static std::string withFlagSet(std::string_view flags, int index);

    // "_"-joined name lists ("ulevelss", "createulevels", "lastlevel").

    /// `list` with `name` added: a list of one entry has no separator.
    static std::string appendName(std::string_view list, std::string_view name);
    /// The names of `list`, skipping empty pieces (so a leading "_" reads the same).
    static std::vector<std::string> splitNames(std::string_view list);
};

}  // namespace lr
