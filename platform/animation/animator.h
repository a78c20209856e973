#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/pose_player.h"
#include "platform/animation/pose_set_def.h"
#include "platform/core/component.h"

namespace lr {

/// Named parameters the game sets (integers, flags, triggers) and a procedural pose player
/// that reads them. Parameters are declared before use, so a misspelt name ("Animcount") is a
/// log line instead of a silent no-op; the pose set declares the ones it reads itself.
///
/// Poses are evaluated after every component's update(), in this component's lateUpdate(),
/// with game time times `speed`: a frozen game or a speed of 0 holds the pose.
class Animator : public Component {
public:
    enum class ParameterType { Integer, Bool, Trigger };

    /// Playback speed; 1 is normal, 0 freezes. Negative or non-finite values are refused.
    void setSpeed(float speed);
    float speed() const { return speed_; }

    /// Declaring a name twice keeps the first declaration (and logs if the type differs).
    void addInteger(std::string name, int initial = 0);
    void addBool(std::string name, bool initial = false);
    void addTrigger(std::string name);
    bool hasParameter(std::string_view name) const;

    /// Unknown names and names of another type are logged (once per name) and change nothing;
    /// the getters then read 0 / false.
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    /// A trigger stays set until something consumes it (a trigger pose) or it is reset.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool isTriggerSet(std::string_view name) const;
    /// True once per setTrigger(): reads the trigger and clears it.
    bool consumeTrigger(std::string_view name);

    /// Gives the animator its skeleton's poses and the rule that picks them. Choices and
    /// trigger poses that name an unknown pose are logged and dropped. Joints are found when
    /// the object wakes, or at once if it already has.
    void setPoses(PoseSetDef def);
    /// Null until setPoses().
    const PosePlayer* posePlayer() const { return player_.get(); }
    /// The pose being shown or blended to ("" for the rest pose).
    const std::string& currentPose() const;

    void awake() override;
    void lateUpdate() override;
    std::string typeName() const override { return "Animator"; }

private:
    struct Parameter {
        std::string name;
        ParameterType type;
        int integer = 0;
        bool flag = false;
    };

    static constexpr std::size_t kMissing = static_cast<std::size_t>(-1);

    /// The parameter's index, or kMissing after logging why.
    std::size_t indexOf(std::string_view name, ParameterType type) const;
    void complain(std::string_view name, const std::string& why) const;
    void declare(std::string name, ParameterType type, int integer, bool flag);
    std::string pickPose(float seconds);

    std::vector<Parameter> parameters_;
    mutable std::vector<std::string> complainedAbout_;
    float speed_ = 1.0f;
    bool awake_ = false;
    std::unique_ptr<PosePlayer> player_;
    const PoseChoice* choice_ = nullptr;  ///< the choice in force, into player_'s def
    float cycleClock_ = 0.0f;
    std::string triggerPose_;
    float triggerLeft_ = 0.0f;
};

}  // namespace lr
