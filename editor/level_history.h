#pragma once

#include <cstddef>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace lr {

/// The editor's undo and redo, and the publish check that rides on the same idea of a change.
///
/// A state is the placed pieces in order with their exact poses. After every action (place,
/// move, turn, delete, duplicate) the editor records the state; one that writes the same level
/// text as the last is not a new step. Undo goes back one state, redo forward again; a new
/// action drops what could have been redone. It keeps the last kMaxSteps states. It lives in
/// the editor scene, so opening another level starts a fresh history.
///
/// A level may be published once the test rider has reached the finish on the level as it
/// stands: the check keeps the text that was ridden and compares it with the level now.
/// Main thread only; one live instance per editor scene.
class LevelHistory : public Component {
public:
    static inline LevelHistory* mee = nullptr;
    /// Steps that can be undone, at least.
    static constexpr std::size_t kMaxSteps = 100;

    struct Piece {
        std::string name;
        std::string tag;
        std::string resource;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    struct State {
        std::vector<Piece> pieces;
        std::string text;
    };

    /// Finds the prefab a placed piece named `name` is made from ("savePoint": "BoxBiglThin");
    /// set by the scene. Unset, the name is the prefab.
    std::string (*resourceOf)(const std::string& name) = nullptr;

    std::string typeName() const override { return "LevelHistory"; }
    void start() override;
    void update() override;
    void onDestroy() override;

    /// Notes the pieces as they stand as a step, unless nothing changed since the last one.
    void record();
    /// Folds the pieces as they stand into the current step: what follows from an action by
    /// itself (a piece hopping off an obstacle it was dropped on) is part of that action.
    void amend();
    /// Back one step, or forward again. False when there is none.
    bool undo();
    bool redo();
    bool canUndo() const { return current_ > 0; }
    bool canRedo() const { return current_ + 1 < states_.size(); }
    std::size_t steps() const { return states_.size(); }

    /// The level text of the placed pieces as they stand.
    static std::string levelText();
    static State capture();

    /// The test ride started on the level as it stands, and reached the finish.
    void testStarted();
    void testFinished();
    /// Whether the level may be published: ridden to the finish since its last change.
    bool canPublish() const;
    /// Why it may not be, for the disabled Publish button; empty when it may.
    std::string publishBlockReason() const;

private:
    void restore(const State& state);

    std::vector<State> states_;
    std::size_t current_ = 0;
    std::string riddenText_;
    std::optional<std::string> finishedText_;
};

}  // namespace lr
