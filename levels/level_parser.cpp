/*
 * Moves levels between the progress store, the level server and the running scene. Opening parses
 * a text, destroys the old pieces and switches scenes; the new pieces appear only when
 * spawnLevelPieces is called afterwards, working from what opening left in levelElements and
 * LevelHeader. Saving goes the other way, turning the live pieces into a text that is stored or
 * handed to an upload. PlacedPieces::allobjs links the two: opening empties it, placing fills it
 * and saving reads it.
 */
#include "levels/level_parser.h"

#include "game/level_header.h"
#include "game/placed_pieces.h"
#include "game/run_choice.h"
#include "levels/level_name_list.h"
#include "levels/prev_created.h"
#include "platform/core/engine.h"
#include "platform/store/store_system.h"
#include "runner/level_complete.h"

namespace lr {

namespace {

constexpr std::string_view kFinishName = "LevelComplete_End";
constexpr std::string_view kEndpointPrefix = "Endpoint";
constexpr int kCodeDigits = 6;

}  // namespace

KeyValueStore& LevelParser::store() const {
    return progressStore(engine());
}

void LevelParser::awake() {
    mee = this;
    if (!gameObject().transform().parent()) engine().dontDestroyOnLoad(gameObject());
    // A missing list starts as empty text, while one already stored is left alone, so the names in
    // it survive a restart.
    for (std::string_view key : {kOpenedKey, kCreatedKey}) {
        if (!store().hasKey(key)) store().setText(key, "");
    }
}

void LevelParser::onDestroy() {
    // Another instance may have woken since and taken over mee; its pointer must then stay.
    if (mee == this) mee = nullptr;
}

// --- Opening ----------------------------------------------------------------------------------

void LevelParser::openLevel(const std::string& levelName, bool isLocal) {
    if (!isLocal) {
        // Checked before any other state changes, so a refused name leaves currentLevelName and a
        // fetch already running as they were.
        if (!isServerLevelName(levelName)) {
            log().write("LevelParser: \"" + levelName.substr(0, 80) +
                        "\" is not a level name the server knows");
            fetchError = "not a level name";
            return;
        }
        currentLevelName = levelName;
        fetchError.clear();
        // Stops a fetch still out from an earlier call, so that only the level asked for last is
        // opened.
        stopRoutine("loadLevel");
        startRoutine("loadLevel", loadLevel());
        return;
    }
    openLevelText(levelName, store().getText(levelName));
}

bool LevelParser::openLevelText(const std::string& levelName, std::string_view text) {
    std::string why;
    const std::optional<LevelDocument> level = LevelText::read(text, why);
    if (!level) {
        // Read before anything is cleared: a text that does not read must not cost the editor
        // its unsaved pieces.
        log().write("LevelParser: level \"" + levelName + "\" does not open: " + why);
        return false;
    }
    clearPlacedPieces();
    currentLevelName = levelName;
    // Reset on every successful open, so a caller that opens a fetched text must set it to true
    // after this call.
    openedFromServer = false;
    readLevelHeader(*level);
    return true;
}

void LevelParser::clearPlacedPieces() {
    for (const Ref<GameObject>& piece : PlacedPieces::allobjs) {
        if (piece) engine().destroy(*piece);
    }
    PlacedPieces::allobjs.clear();
}

void LevelParser::readLevelHeader(const LevelDocument& level) {
    // These values are static because they must outlive the scene change below. The loading scene
    // always comes next, and RunChoice::levelName carries the scene to go on to after it.
    levelElements = level.elements;
    LevelHeader::skyboxnumber = level.skyboxnumber;
    LevelHeader::lvldistance = level.lvldistance;
    RunChoice::levelName = sceneAfterOpen;
    engine().loadScene(kLoadingScene);
}

// --- Placing ----------------------------------------------------------------------------------

int LevelParser::spawnLevelPieces() {
    int placed = 0;
    for (const LevelElement& element : levelElements) {
        if (!placePiece(element)) {
            log().write("LevelParser: level \"" + currentLevelName + "\" stopped after " +
                        std::to_string(placed) + " pieces");
            return placed;
        }
        ++placed;
    }
    moveFinish();
    recordOpened();
    return placed;
}

bool LevelParser::placePiece(const LevelElement& element) {
    std::string why;
    const std::optional<LevelPiece> piece = LevelText::readPiece(element, why);
    if (!piece) {
        log().write("LevelParser: " + why);
        return false;
    }
    // An unknown name is the level's fault, not the game's wiring: checked here so that it is
    // a plain log line rather than instantiate's contract error.
    if ((isPiece && !isPiece(piece->name)) || !engine().prefabs().find(piece->name)) {
        log().write("LevelParser: no piece \"" + piece->name + "\"");
        return false;
    }
    GameObject* made = engine().instantiate(piece->name, piece->position);
    if (!made) return false;
    made->transform().setEulerAngles({0, 0, piece->rotz});
    // buildLevelXml writes the object's name as the piece name, so it must equal the prefab's name
    // for a saved level to open again.
    made->setName(piece->name);
    PlacedPieces::allobjs.emplace_back(made);
    if (prevCreated::lvledit) PlacedPieces::InventortList.emplace_back(made);
    return true;
}

void LevelParser::moveFinish() {
    GameObject* finish = engine().find(kFinishName);
    // A scene without the finish object is left alone with no log line. Otherwise, with
    // lvldistance 12, the finish moves to the position of "Endpoint12".
    if (!finish) return;
    const std::string marker =
        std::string(kEndpointPrefix) + std::to_string(LevelHeader::lvldistance);
    if (GameObject* end = engine().find(marker)) {
        finish->transform().setPosition(end->transform().position());
    } else {
        log().write("LevelParser: no \"" + marker + "\" to put the finish at");
    }
}

void LevelParser::recordOpened() {
    const std::string opened = store().getText(kOpenedKey);
    // Reopening a listed level writes nothing, and neither does an empty name, which counts as
    // listed.
    if (level_name_list::contains(opened, currentLevelName)) return;
    store().setText(kOpenedKey, level_name_list::append(opened, currentLevelName));
    store().setInt(currentLevelName + "skyboxnumber", LevelHeader::skyboxnumber);
}

// --- Saving -----------------------------------------------------------------------------------

void LevelParser::saveLevel(bool localOnly) {
    if (engine().activeScene() != kEditorScene) {
        log().write("you are not into LevelEditor saveToServer Not Works..");
        return;
    }
    levelXml = buildLevelXml();
    // Editing an existing level keeps its name, so the save overwrites it; otherwise a new code is
    // drawn.
    FileName = prevCreated::lvledit ? prevCreated::overwriteLevelName : makeLevelCode();
    if (localOnly) {
        saveLevelLocal();
        return;
    }
    levelBytes.assign(levelXml.begin(), levelXml.end());
    startUpload(FileName, levelXml);
}

std::string LevelParser::buildLevelXml() {
    std::vector<LevelPiece> pieces;
    for (const Ref<GameObject>& ref : PlacedPieces::allobjs) {
        const GameObject* piece = ref.get();
        // The list can still hold pieces that are gone or marked destroyed, and those must not
        // reach the text.
        if (!piece || piece->isDestroyed()) continue;
        // Only the z angle is kept, matching placePiece, which sets x and y to 0.
        pieces.push_back(
            {piece->name(), piece->transform().position(), piece->transform().eulerAngles().z});
    }
    std::string text =
        LevelText::write(LevelHeader::skyboxnumber, LevelHeader::lvldistance, pieces);
    log().write("Saving XML=" + text);
    return text;
}

std::string LevelParser::makeLevelCode() {
    std::string code;
    // The upper bound is exclusive, so '0' + 1 to '0' + 8 gives the characters "1" to "8", and six
    // of them make 8^6 = 262144 possible codes.
    for (int i = 0; i < kCodeDigits; ++i) code += static_cast<char>('0' + random().range(1, 9));
    return code;
}

void LevelParser::saveLevelLocal() {
    saveLevelLocalAs(FileName, levelXml);
}

void LevelParser::saveLevelLocalAs(const std::string& name, const std::string& text) {
    // Written ahead of the list check, so that saving a listed level again still replaces its
    // text.
    store().setText(name, text);
    const std::string created = store().getText(kCreatedKey);
    if (level_name_list::contains(created, name)) return;
    store().setText(kCreatedKey, level_name_list::append(created, name));
    store().setInt(name + "skyboxnumber", LevelHeader::skyboxnumber);
    store().setInt(name + "lvldistance", LevelHeader::lvldistance);
    store().setText(name + "ispublished", "false");
    store().setText(name + "uname", levelComplete::NameString);
    // From here on the editor is working on a named level: the next saveLevel takes this name
    // instead of drawing another code.
    prevCreated::overwriteLevelName = name;
    prevCreated::lvledit = true;
}

}  // namespace lr
