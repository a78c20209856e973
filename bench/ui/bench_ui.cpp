// Prints the cost of building the interface (fonts baked) and of one headless frame of a
// menu-sized interface (two passes of 30 widgets, a finger tapping now and then), and the
// heap allocations a frame makes once it is going, ImGui's own included. With a display
// (xvfb-run -a) it also draws the same menu at 1280x720 and prints whole-frame times.
#include <imgui.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/common/allocation_counter.h"
#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"
#include "platform/ui/gui.h"
#include "platform/ui/interface_system.h"

namespace {

// Adds to the same counter that measure() reads, so ImGui's blocks show up in the per-frame
// figure. It calls malloc directly because operator new feeds that counter too and would count a
// block twice.
void* countedAlloc(std::size_t size, void*) {
    lr::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
// Frees leave the counter alone: the figure is allocations made, not blocks still held.
void countedFree(void* p, void*) {
    std::free(p);
}

// About what the main menu or the store draws.
class Menu : public lr::Component {
public:
    void start() override {
        icon_ = std::make_shared<const lr::Texture>(lr::Image(64, 64, {200, 40, 40, 255}));
        style_ = lr::GuiStyle::button();
        style_.fontSize = 32;
        style_.setBackground(icon_);
    }
    void onGui() override {
        // Twelve buttons and twelve labels here, four icons, the turning icon and the text field
        // make the 30 widgets per pass that headless() prints.
        for (int i = 0; i < 12; ++i) {
            const float y = 10.0f + 55.0f * static_cast<float>(i);
            if (lr::Gui::button({10, y, 200, 50}, kNames[i], style_)) ++clicks;
            lr::Gui::label({220, y, 300, 50}, "Coins 1234");
        }
        for (int i = 0; i < 4; ++i) {
            lr::Gui::drawTexture({600.0f + 70.0f * static_cast<float>(i), 10, 64, 64}, icon_.get());
        }
        // The pivot is the centre of the icon drawn next (850 + 50, 350 + 50). The angle grows on
        // every call, so it advances once per pass, not once per frame.
        lr::Gui::rotateAroundPivot(angle_ += 1.0f, 900, 400);
        lr::Gui::drawTexture({850, 350, 100, 100}, icon_.get());
        // Without this the text field would be drawn under the icon's rotation.
        lr::Gui::resetMatrix();
        lr::Gui::textField({600, 600, 300, 50}, name_, 8);
    }
    int clicks = 0;

private:
    static constexpr const char* kNames[12] = {"Play", "Store",  "Levels", "Editor",
                                               "Race", "Sound",  "Music",  "Share",
                                               "Rate", "Policy", "Quit",   "More"};
    std::shared_ptr<const lr::Texture> icon_;
    lr::GuiStyle style_;
    std::string name_ = "Rider";
    float angle_ = 0;
};

}  // namespace

namespace {

// Times are in microseconds per frame. The allocations are a total over the measured frames, which
// callers divide by the frame count.
struct Timing {
    double median = 0, p99 = 0;
    long allocations = 0;
    int clicks = 0;
};

// Frames of the menu with a tap a second; the engine is warmed up first.
Timing measure(lr::Engine& engine, lr::Input& input, int frames) {
    Menu& menu = engine.createObject("menu").addComponent<Menu>();
    engine.runFor(1.0);  // starts, first passes, first uploads
    // The centre of the first button: x 10 + 100, y 10 + 25 = 35 from the top. Pointer y counts
    // from the bottom, hence 720 - 35, which holds only for a screen 720 high.
    const glm::vec2 play(110, 720 - 35);
    std::vector<double> perFrame;
    // Reserved before the counter is read, so that growing this vector never counts as a frame's
    // allocation.
    perFrame.reserve(static_cast<std::size_t>(frames));
    const long allocationsBefore = lr::bench::allocations.load();
    for (int f = 0; f < frames; ++f) {
        // Down on frame 0 of every 60 and up on frame 5, so 6000 frames give 100 taps to compare
        // with the clicks seen. Injection stays outside the timed span, though anything it
        // allocates is still counted.
        if (f % 60 == 0) input.injectPointerDown(play);
        if (f % 60 == 5) input.injectPointerUp(play);
        const auto t0 = std::chrono::steady_clock::now();
        engine.frame(lr::Engine::kVirtualFrame);
        perFrame.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    Timing t;
    t.allocations = lr::bench::allocations.load() - allocationsBefore;
    std::sort(perFrame.begin(), perFrame.end());
    // Needs at least one frame. With 6000 samples the median is index 3000 and the p99 index 5940.
    t.median = perFrame[perFrame.size() / 2];
    t.p99 = perFrame[perFrame.size() * 99 / 100];
    t.clicks = menu.clicks;
    return t;
}

void headless() {
    constexpr int kFrames = 6000;
    lr::Engine engine;
    auto& input = engine.addSystem(std::make_unique<lr::Input>());
    // Started after the engine and the input exist, so only the interface system's construction is
    // timed.
    const auto b0 = std::chrono::steady_clock::now();
    engine.addSystem(std::make_unique<lr::InterfaceSystem>(engine));
    const double buildMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - b0).count();
    const Timing t = measure(engine, input, kFrames);
    std::printf("interface build (DejaVu baked at %zu sizes): %.1f ms\n",
                std::size(lr::GuiFonts::kBakedSizes), buildMs);
    std::printf("headless interface frame, 2 passes of 30 widgets: median %.1f us, p99 %.1f us\n",
                t.median, t.p99);
    std::printf("heap allocations per frame after warm-up: %.3f (clicks seen: %d)\n",
                static_cast<double>(t.allocations) / kFrames, t.clicks);
}

void drawn() {
    constexpr int kFrames = 600;
    lr::Log windowLog;
    // Vsync is off so that frame times are not held to the display's refresh.
    auto window =
        lr::Window::open({.title = "bench_ui", .vsync = false, .hidden = true}, windowLog);
    if (!window) {
        std::printf("no window (%s): drawn figures skipped\n", windowLog.lines().back().c_str());
        return;
    }
    auto engine = std::make_unique<lr::Engine>();
    auto& input = engine->addSystem(std::make_unique<lr::Input>());
    input.setScreenSize(window->drawableSize());
    engine->addSystem(std::make_unique<lr::GlRenderer>(*engine, *window));
    engine->addSystem(std::make_unique<lr::InterfaceSystem>(*engine)).attachWindow(*window);
    const Timing t = measure(*engine, input, kFrames);
    std::printf("drawn frame at %dx%d, interface only (%s): median %.2f ms, p99 %.2f ms\n",
                window->drawableSize().x, window->drawableSize().y,
                windowLog.lines().back().c_str(), t.median / 1000.0, t.p99 / 1000.0);
    std::printf("heap allocations per drawn frame: %.3f\n",
                static_cast<double>(t.allocations) / kFrames);
    engine.reset();  // its GL objects go while the context lives
}

}  // namespace

int main() {
    // Must come before any ImGui allocation: a block has to be released by the partner of the
    // function that made it, and earlier ones would go uncounted.
    ImGui::SetAllocatorFunctions(countedAlloc, countedFree);
    headless();
    // This only tells whether a display is named; drawn() itself handles one that cannot be
    // opened.
    if (std::getenv("DISPLAY")) drawn();
    return 0;
}
