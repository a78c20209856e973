#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/level_text.h"
#include "platform/core/component.h"

namespace lr {

class KeyValueStore;

/// The level store: writes the editor's placed pieces as a level text into the saved-progress
/// store under a six-digit code, reads a level back, and places its pieces once the scene that
/// shows it has loaded.
///
/// It lives on one object that survives every scene load (its routines outlive the loads they
/// cause); create it once per process. Every operation runs on the main thread. A level text is
/// outside input: a bad one is a log line, and nothing stored or placed changes.
class LevelParser : public Component {
public:
    /// The live instance, set when it wakes; null before and after.
    static inline LevelParser* mee = nullptr;
    /// The level being opened or last opened.
    static inline std::string currentLevelName;
    /// Whether the level read last came from the level server (so the player may rate it).
    static inline bool openedFromServer = false;
    /// The pieces of the level read last, in document order.
    static inline std::vector<LevelElement> levelElements;

    /// Store keys of the lists of level names, joined by "_".
    static constexpr std::string_view kCreatedKey = "createulevels";
    static constexpr std::string_view kOpenedKey = "ulevelss";
    static constexpr std::string_view kEditorScene = "LevelEditor";
    static constexpr std::string_view kLoadingScene = "Loading";

    /// The text built by the last save, and the same as UTF-8 bytes for an upload.
    std::string levelXml;
    std::vector<std::uint8_t> levelBytes;
    /// The name the current save goes under. (The leading underscore of the scene data's
    /// "_FileName" cannot start a C++ name before a capital.)
    std::string FileName;
    /// The scene the relay goes on to once a level is read: the play scene, or the editor when
    /// the level is opened for editing.
    std::string sceneAfterOpen = "LevelPlay";
    /// Which names a level may place. A level text comes from outside, and a prefab path
    /// outside the piece table (a rider, a camera rig) must not be built from it. Unset, any
    /// registered prefab is accepted.
    std::function<bool(std::string_view)> isPiece;

    void awake() override;
    void onDestroy() override;
    std::string typeName() const override { return "LevelParser"; }

    /// Clears the placed pieces and opens the level stored under `levelName` (isLocal), going
    /// on to "Loading" and then `sceneAfterOpen`. A text that does not read leaves everything
    /// as it was, with a log line. A server level (isLocal false) is fetched by the routine
    /// loadLevel first; while it is out nothing changes, and a failed fetch leaves the player
    /// where they were with `fetchError` set.
    void openLevel(const std::string& levelName, bool isLocal);
    /// Opens `text` as the level `levelName` as openLevel does with a stored one (a fetched
    /// level, a level file). False, with a log line, when it does not read.
    bool openLevelText(const std::string& levelName, std::string_view text);
    /// Takes the header values and pieces of `level`, then switches to "Loading".
    void readLevelHeader(const LevelDocument& level);
    /// Places the pieces of the level read last into the running scene, moves its finish to
    /// "Endpoint" + the distance index and records the level in "ulevelss". Stops at the first
    /// piece that does not read or has no prefab, keeping what was placed before it and moving
    /// and recording nothing. Call it once the scene that shows the level has loaded. Gives how
    /// many pieces were placed.
    int spawnLevelPieces();

    /// Saves the placed pieces: on the phone (localOnly) or uploaded and registered on the
    /// level server, falling back to a save on the phone when either fails. Only in the editor
    /// scene; elsewhere a log line.
    void saveLevel(bool localOnly);
    /// The level text of the live placed pieces, also logged after "Saving XML=".
    std::string buildLevelXml();
    /// A new level name: six digits, each 1 to 8, from the game's random generator.
    std::string makeLevelCode();
    /// Stores `levelXml` under `FileName` and, the first time, its per-level keys and the name
    /// in "createulevels"; from then on saves overwrite it.
    void saveLevelLocal();

    // --- The level server (each routine awaits its one request, then acts once) ------------

    /// Fetches `currentLevelName` from the level server and opens it, then reports the play.
    Routine loadLevel();
    /// Uploads `levelXml` as `FileName` + ".xml" to `address`; on success registers it, on
    /// failure saves it on the phone.
    Routine uploadLevel(std::string address);
    /// Registers the uploaded `levelName` under the player's name; anything but the answer
    /// "success" saves `text` on the phone instead.
    Routine registerLevel(std::string levelName, std::string text);
    /// Counts one play of `levelName` on the play counter; failures are ignored.
    Routine reportPlayCount(std::string levelName);
    /// Sends the player's rating (1 to 5) of the server level `levelName`; the answer lands in
    /// `lastRating`.
    Routine rateLevel(std::string levelName, int stars);
    /// Publishes the level saved on the phone as `levelName` (a row's Publish): uploads its
    /// stored text and registers it, as saveLevel(false) does for the editor's pieces.
    void publishStoredLevel(const std::string& levelName);

    /// Why the last server fetch failed; empty while it is out and after one that worked.
    std::string fetchError;
    /// How the last save that went to the server ended.
    enum class PublishState { None, Sending, Published, SavedLocally };
    PublishState publishState = PublishState::None;
    /// How the last rating ended: empty while out, "success" or the error.
    std::string lastRating;

    /// Whether `name` may become part of a server address: 1 to 64 letters, digits, "-" and
    /// "_", optionally followed by ".xml".
    static bool isServerLevelName(std::string_view name);

private:
    KeyValueStore& store() const;
    void startUpload(const std::string& name, const std::string& text);
    void saveLevelLocalAs(const std::string& name, const std::string& text);
    void clearPlacedPieces();
    bool placePiece(const LevelElement& element);
    void moveFinish();
    void recordOpened();
};

}  // namespace lr
