/*
 * Turns SDL game controller events into key presses on Input, so buttons, d-pad and left stick all
 * reach the game as pad keys. handle takes each event and routes it to plugged, unplugged, stick
 * or, for buttons, padKeyFor. pads_ holds one open handle per pad, while stickHeld_ keeps one held
 * direction per axis, shared by all pads, as the injected keys do not say which pad they came
 * from.
 */
#include "platform/render/controller_input.h"

#include <optional>
#include <string>

#include "platform/core/log.h"
#include "platform/input/input.h"

namespace lr {
namespace {

// Buttons without a pad key give nothing, and handle then ignores them.
std::optional<Key> padKeyFor(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::PadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::PadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::PadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::PadRight;
        case SDL_CONTROLLER_BUTTON_A:
            return Key::PadA;
        case SDL_CONTROLLER_BUTTON_B:
            return Key::PadB;
        case SDL_CONTROLLER_BUTTON_X:
            return Key::PadX;
        case SDL_CONTROLLER_BUTTON_Y:
            return Key::PadY;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::PadStart;
        case SDL_CONTROLLER_BUTTON_BACK:
            return Key::PadBack;
        default:
            return std::nullopt;
    }
}

}  // namespace

ControllerInput::ControllerInput(Input& input, Log& log) : input_(input), log_(log) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        log_.write(std::string("Controllers: SDL cannot read game controllers (") + SDL_GetError() +
                   "); keyboard, mouse and touch still play");
        return;
    }
    // Set only once SDL has started: addMappings and plugged do nothing without it, and the
    // destructor quits only what was started.
    started_ = true;
    // Pads plugged in before the game started arrive as added-device events too.
}

ControllerInput::~ControllerInput() {
    // Pads are closed while the subsystem that owns them still runs.
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int ControllerInput::addMappings(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code form makes an unreadable path count as no file instead of throwing.
    if (!started_ || !std::filesystem::is_regular_file(file, ec)) return 0;
    const int added = SDL_GameControllerAddMappingsFromFile(file.string().c_str());
    // SDL reports failure as a negative number; callers get 0 instead.
    if (added < 0) {
        log_.write("Controllers: cannot read the mappings in " + file.string() + " (" +
                   SDL_GetError() + "); SDL's own mappings still apply");
        return 0;
    }
    log_.write("Controllers: " + std::to_string(added) + " mappings from " + file.string());
    return added;
}

void ControllerInput::plugged(int deviceIndex) {
    if (!started_) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        log_.write(std::string("Controllers: a controller was plugged in but cannot be opened (") +
                   SDL_GetError() + ")");
        return;
    }
    // A device index can shift as pads come and go. The instance id stays with the pad while it is
    // connected, and the removal event names it.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    for (SDL_GameController* open : pads_) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(open)) == id) {
            SDL_GameControllerClose(pad);  // SDL counts opens; this one was already ours
            return;
        }
    }
    pads_.push_back(pad);
    const char* name = SDL_GameControllerName(pad);
    log_.write(std::string("Controllers: ") + (name ? name : "a controller") + " plugged in");
    input_.injectControllerChange(true, open());
}

void ControllerInput::unplugged(SDL_JoystickID id) {
    for (auto it = pads_.begin(); it != pads_.end(); ++it) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == id) {
            SDL_GameControllerClose(*it);
            pads_.erase(it);
            // The erase invalidates the iterator, so the loop must stop here.
            break;
        }
    }
    log_.write("Controllers: a controller was unplugged");
    // Told even for a pad never opened here: whoever held it has lost it mid-game.
    input_.injectControllerChange(false, open());
    // Whatever it held down is let go, or a direction would stay pressed for good.
    for (Key k : {Key::PadUp, Key::PadDown, Key::PadLeft, Key::PadRight, Key::PadA, Key::PadB,
                  Key::PadX, Key::PadY, Key::PadStart, Key::PadBack}) {
        input_.injectKey(k, false);
    }
    // With the held directions forgotten, another pad's stick that is still pushed presses its key
    // again at its next motion event.
    stickHeld_ = {};
}

// Turns an axis into a held direction of -1, 0 or 1 with two thresholds, so a stick resting near
// one does not flicker. If they were 16000 and 12000, a reading of 17000 would press, 13000 keep
// the key held and 11000 release it.
void ControllerInput::stick(Uint8 axis, Sint16 value) {
    const bool horizontal = axis == SDL_CONTROLLER_AXIS_LEFTX;
    if (!horizontal && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    int& held = stickHeld_[horizontal ? 0 : 1];
    int now = held;
    if (value > kStickPressed) now = 1;
    if (value < -kStickPressed) now = -1;
    if (held != 0 && value < kStickReleased && value > -kStickReleased) now = 0;
    // Motion events arrive far more often than the direction changes; only a change sends keys.
    if (now == held) return;
    // SDL's y grows downwards: a stick pushed up reads negative.
    const Key negative = horizontal ? Key::PadLeft : Key::PadUp;
    const Key positive = horizontal ? Key::PadRight : Key::PadDown;
    // The old direction is released before the new one is pressed, as a fast flick can jump from
    // one side to the other in a single event.
    if (held != 0) input_.injectKey(held < 0 ? negative : positive, false);
    if (now != 0) input_.injectKey(now < 0 ? negative : positive, true);
    held = now;
}

void ControllerInput::handle(const SDL_Event& event) {
    switch (event.type) {
        // SDL puts a device index in which for an added pad, but an instance id for a removed one.
        case SDL_CONTROLLERDEVICEADDED:
            plugged(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            unplugged(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto key = padKeyFor(event.cbutton.button))
                input_.injectKey(*key, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            stick(event.caxis.axis, event.caxis.value);
            break;
        default:
            break;
    }
}

}  // namespace lr
