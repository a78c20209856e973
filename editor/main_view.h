#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "game/placed_pieces.h"
#include "platform/core/component.h"
#include "platform/core/tracked.h"
#include "platform/ui/gui_rect.h"
#include "platform/ui/gui_style.h"

namespace lr {

class Texture;

/// The editor view, on the editor camera: switches between laying pieces (edit) and riding
/// them (test), draws the mode buttons and the delete button, hides the piece panels while a
/// piece is selected and glides the camera to its editing pose when the scene opens. One live
/// instance per editor scene; main thread only.
class MainView : public Component {
public:
    /// The placed pieces in creation order (the list lives in game/placed_pieces.h).
    static inline std::vector<Ref<GameObject>>& allobjs = PlacedPieces::allobjs;
    static inline MainView* mee = nullptr;
    static inline bool selctedoneobj = false;
    static inline bool nowinTestMode = false;
    /// Where the delete button is, in interface pixels from the top-left.
    static inline GuiRect closeBtnBox{0, 150, 50, 50};

    /// The editing pose: high over the start of the track, pitched down along +Z.
    static constexpr glm::vec3 kEditPosition{0.3093647f, 60.2522f, 0.0f};
    static constexpr glm::vec3 kEditAngles{50, 0, 0};
    /// How long the opening glide runs, seconds.
    static constexpr float kGlideSeconds = 1.5f;
    /// The test rider's prefab: the straight-track rider.
    static constexpr const char* kRiderResource = "Players/Player1";
    /// What a piece weighs while it settles under a test ride.
    static constexpr float kTestMass = 50;

    /// The marker the finish is moved to when the scene opens: "Endpoint" followed by the
    /// level's distance index (set by the scene from the course's table).
    std::string finishMarker = "Endpoint3";
    Ref<GameObject> levelComplete;
    Ref<GameObject> playerStart;
    Ref<GameObject> testRider;
    bool introGlide = true;
    int panelsShown = 1;
    GuiStyle testScene = GuiStyle::button();
    std::shared_ptr<const Texture> testTex, editTex;
    GuiStyle deleteStyl = GuiStyle::button();
    /// The camera components switched between the modes (set by the scene): the editing
    /// camera and the ride follower. Either may be null.
    Component* mainCamera = nullptr;
    Component* follower = nullptr;
    /// The camera that follows the test rider (set by the scene); on only while testing.
    Component* rideFollow = nullptr;
    /// Told of every test rider made, so the scene's follow camera can take it up.
    std::function<void(GameObject& rider)> riderMade;

    /// This object's sound while testing: played on Test, stopped on Edit (set by the scene).
    std::function<void(bool playing)> testSound;

    std::string typeName() const override { return "MainView"; }
    const HandlerTableBase* handlers() const override;
    void awake() override;
    void start() override;
    void update() override;
    void onGui() override;
    void onDestroy() override;

    void stopcamera() { introGlide = false; }
    /// Gives every piece a body that settles under gravity, switches the cameras and makes the
    /// test rider at "Playerpos".
    void TestMode();
    /// Takes the bodies away (pieces back at Y 0, turns kept) and the rider, and returns the
    /// camera to the editing pose.
    void EditMode();
    /// Replaces a crashed test rider; only while testing.
    void resetTestRider();

    /// The Test button's and the Edit button's rectangles on a W x H screen.
    static GuiRect testButtonRect(int w, int h);
    static GuiRect editButtonRect(int w, int h);
    static GuiRect deleteButtonRect(int w, int h);

private:
    void glide();
    void drawModeButtons(int w, int h);
    void drawSelection(int w, int h);
    void setCameras(bool editing);
    void makeRider(bool atStart);
    /// The test rider reached "LevelCompTrigger": show the level complete.
    void showFinish();
};

}  // namespace lr
