/*
 * Runs an engine behind a hidden SDL window and feeds it made-up SDL events, then looks at what
 * the window, the Input and the audio system made of them. The rhythm is push, frame, check: an
 * event sits in SDL's queue until a frame polls it, so a check made before the frame sees the old
 * state. The fixture builds a new window and engine for each test and skips the test where no
 * display is set.
 */
#include "platform/render/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clip_synth.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/window_input.h"
#include "platform/render/window_system.h"

namespace lr {
namespace {

// Keeps the calls in order, so a repeated pause or resume shows up as an extra entry.
class PauseRecorder : public Component {
public:
    void onApplicationPause(bool paused) override { pauses.push_back(paused); }
    std::vector<bool> pauses;
};

/// A hidden window driving an engine the way the game wires it: window first, then input
/// and sound. Events are pushed into SDL's queue, as the window system would receive them.
class WindowTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;

    void SetUp() override {
        // A skip leaves SetUp at once and the test body does not run, but TearDown still does,
        // with the pointers below null.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display: run under xvfb-run -a";
        WindowDef def;
        def.width = kWidth;
        def.height = kHeight;
        def.hidden = true;
        window_ = Window::open(def, engine_.log());
        ASSERT_TRUE(window_) << engine_.log().lines().back();
        engine_.addSystem(std::make_unique<WindowSystem>(engine_, *window_));
        // The engine takes ownership and hands back a reference; the raw pointers here are good
        // for as long as engine_ lives.
        input_ = &engine_.addSystem(std::make_unique<Input>());
        audio_ = &engine_.addSystem(std::make_unique<AudioSystem>(engine_));
        windowInput_ = std::make_unique<WindowInput>(*window_, *input_, engine_.log());
    }
    // Goes before the window, the Input and the log it was built on. After a skipped SetUp it is
    // null and the reset does nothing.
    void TearDown() override { windowInput_.reset(); }

    // SDL copies the event, so a local one is enough. It returns 1 when the event was queued, 0
    // when a filter dropped it and a negative number on error. A failed assert leaves this helper
    // but not the calling test.
    void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void pushWindowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        e.window.windowID = SDL_GetWindowID(window_->sdlWindow());
        push(e);
    }
    // Fills in the keycode and modifiers and leaves the scancode zero, so the key has to be
    // recognised by its keycode.
    void pushKey(SDL_Keycode key, Uint16 mod = KMOD_NONE, bool down = true) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = SDL_GetWindowID(window_->sdlWindow());
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        push(e);
    }
    // SDL gives finger positions as fractions 0..1 of the window, with y measured from the top.
    void pushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    }
    // Each frame gets the same step rather than measured time, so the time checks don't hang on
    // the machine's speed.
    void frame() { engine_.frame(Engine::kVirtualFrame); }

    // Declared before the engine and so destroyed after it, because the engine's WindowSystem was
    // given a reference to this window.
    std::unique_ptr<Window> window_;
    Engine engine_;
    Input* input_ = nullptr;
    AudioSystem* audio_ = nullptr;
    std::unique_ptr<WindowInput> windowInput_;
};

TEST_F(WindowTest, LosingFocusStopsGameTimeAndSoundUntilItComesBack) {
    GameObject& o = engine_.createObject("Player");
    auto& recorder = o.addComponent<PauseRecorder>();
    o.addComponent<AudioListener>();
    auto& music = o.addComponent<AudioSource>();
    ClipSynth synth;
    ToneDef hum;
    // Longer than the 2.5 s the test plays through, so the music's time cannot wrap and spoil the
    // comparisons.
    hum.seconds = 5;
    music.setClip(std::make_shared<AudioClip>(synth.tone("hum", hum)));
    music.setLoop(true);
    music.play();
    engine_.runFor(0.5);

    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    frame();  // the event is polled at the start of this frame; from its end time stands
    const double gameTime = engine_.time().time;
    const double unscaled = engine_.time().unscaledTime;
    const double musicTime = music.time();
    engine_.runFor(1.0);
    // Exact equality is meant: not one step may be added while the focus is away, though unscaled
    // time runs on for the full second.
    EXPECT_EQ(engine_.time().time, gameTime);
    EXPECT_NEAR(engine_.time().unscaledTime, unscaled + 1.0, 1e-6);
    EXPECT_EQ(music.time(), musicTime);
    EXPECT_TRUE(audio_->nullBackend()->devicePaused());
    EXPECT_FALSE(window_->hasFocus());

    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    engine_.runFor(1.0);
    EXPECT_NEAR(engine_.time().time, gameTime + 1.0, 0.02);
    EXPECT_GT(music.time(), musicTime + 0.9);
    EXPECT_FALSE(audio_->nullBackend()->devicePaused());
    // One pause and one resume in the whole test: the frames in between must not repeat the call.
    EXPECT_EQ(recorder.pauses, (std::vector<bool>{true, false}));
}

TEST_F(WindowTest, F11AndAltEnterToggleFullscreenAndEscapeIsTheBackButton) {
    pushKey(SDLK_F11);
    frame();
    EXPECT_TRUE(window_->fullscreen());
    // Alt is known just from this event's modifier bits; no press of the Alt key itself is pushed.
    pushKey(SDLK_RETURN, KMOD_LALT);
    frame();
    EXPECT_FALSE(window_->fullscreen());
    pushKey(SDLK_RETURN);  // Enter alone is a key for the game
    frame();
    EXPECT_FALSE(window_->fullscreen());

    pushKey(SDLK_ESCAPE);
    frame();
    EXPECT_TRUE(input_->keyPressed(Key::Escape));
    pushKey(SDLK_ESCAPE, KMOD_NONE, false);
    frame();
    EXPECT_TRUE(input_->keyReleased(Key::Escape));
}

TEST_F(WindowTest, ResizingTheWindowResizesThePointersScreen) {
    EXPECT_EQ(input_->screenSize(), glm::ivec2(kWidth, kHeight));
    SDL_SetWindowSize(window_->sdlWindow(), 800, 400);
    // The X server answers asynchronously; SDL turns its answer into a size event.
    for (int i = 0; i < 100 && window_->drawableSize() != glm::ivec2(800, 400); ++i) {
        SDL_Delay(5);
        frame();
    }
    // One more frame, so the size that ended the loop has reached the Input as well.
    frame();
    ASSERT_EQ(window_->drawableSize(), glm::ivec2(800, 400));
    EXPECT_EQ(input_->screenSize(), glm::ivec2(800, 400));
}

TEST_F(WindowTest, MouseAndFingersArriveInPixelsFromTheBottomLeft) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 100;
    press.button.y = 40;
    push(press);
    frame();
    ASSERT_TRUE(input_->pointerPressed());
    // Xvfb has no high-density screens: one point is one pixel.
    EXPECT_EQ(input_->pointerPosition(), glm::vec2(100, kHeight - 40));

    // A touch screen reports each finger as a mouse too; only the finger counts.
    SDL_Event echoed = press;
    // If this release counted, it would let go of the left button pressed above.
    echoed.type = SDL_MOUSEBUTTONUP;
    echoed.button.which = SDL_TOUCH_MOUSEID;
    push(echoed);
    pushFinger(SDL_FINGERDOWN, 77, 0.25f, 0.75f);
    pushFinger(SDL_FINGERDOWN, 78, 0.5f, 0.5f);
    frame();
    EXPECT_TRUE(input_->pointerHeld());
    ASSERT_EQ(input_->touchCount(), 3);  // the mouse's touch 0 and two fingers
    EXPECT_EQ(input_->touches()[1].fingerId, 1);
    // 0.25 of 640 is 160 from the left; 0.75 from the top is 0.25 from the bottom, which is 90 of
    // 360.
    EXPECT_EQ(input_->touches()[1].position, glm::vec2(kWidth * 0.25f, kHeight * 0.25f));
    EXPECT_EQ(input_->touches()[2].fingerId, 2);

    // A lifted finger's number goes to the next finger down, as on a phone.
    pushFinger(SDL_FINGERUP, 77, 0.25f, 0.75f);
    frame();
    // SDL's ids are arbitrary: 77 and 78 became 1 and 2, as 0 is the mouse. With 77 lifted, 79
    // takes the free 1 while 78 keeps 2.
    pushFinger(SDL_FINGERDOWN, 79, 0.1f, 0.1f);
    frame();
    const auto& t = input_->touches();
    ASSERT_EQ(t.size(), 3u);
    // The new finger is last although its number is lower, so the list must not be taken as sorted
    // by fingerId.
    EXPECT_EQ(t.back().fingerId, 1);
    EXPECT_EQ(t.back().phase, TouchPhase::Began);
    // Fingers 78 and 79; the held mouse is not counted.
    EXPECT_EQ(windowInput_->fingersDown(), 2);
}

// Pushed onto SDL's queue, the events take the path a real pad's take: the window polls
// them, the controller layer turns them into the Pad keys.
TEST_F(WindowTest, ControllerButtonsAndTheStickArriveAsPadKeysAndAnUnplugIsTold) {
    // Here which picks the button; the event's own device field stays zero.
    const auto button = [&](Uint8 which, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = which;
        push(e);
    };
    const auto stickX = [&](Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
        e.caxis.value = value;
        push(e);
    };
    button(SDL_CONTROLLER_BUTTON_A, true);
    frame();
    EXPECT_TRUE(input_->keyPressed(Key::PadA));
    EXPECT_TRUE(input_->confirmPressed());
    button(SDL_CONTROLLER_BUTTON_A, false);
    button(SDL_CONTROLLER_BUTTON_START, true);
    frame();
    EXPECT_TRUE(input_->pausePressed());

    // Of a full throw of 32768, 30000 is about 92 percent, 12000 about 37 and 2000 about 6.
    // Separate thresholds for press and release keep a wavering stick from pressing again and
    // again.
    stickX(-30000);
    frame();
    EXPECT_TRUE(input_->directionPressed(Key::Left)) << "a stick pushed left";
    stickX(-12000);  // between the two thresholds: still held
    frame();
    EXPECT_TRUE(input_->keyHeld(Key::PadLeft));
    stickX(2000);
    frame();
    EXPECT_FALSE(input_->keyHeld(Key::PadLeft)) << "let go near the middle";

    // Start was pressed above and its release was never pushed, so the unplugging itself has to
    // let the key go.
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 42;
    push(removed);
    frame();
    EXPECT_TRUE(input_->controllerRemoved());
    frame();
    EXPECT_FALSE(input_->controllerRemoved()) << "told for one frame";
    EXPECT_FALSE(input_->keyHeld(Key::PadStart)) << "what the pad held is let go";
}

}  // namespace
}  // namespace lr
