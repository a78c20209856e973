// Prints the cost of building the interface (fonts baked) and of one headless frame of a
// menu-sized interface (two passes of 30 widgets, a finger tapping now and then), and the
// heap allocations a frame makes once it is going, ImGui's own included.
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

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/texture.h"
#include "platform/ui/gui.h"
#include "platform/ui/interface_system.h"

namespace {

std::atomic<long> gAllocations{0};

void* countedAlloc(std::size_t size, void*) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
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
        for (int i = 0; i < 12; ++i) {
            const float y = 10.0f + 55.0f * static_cast<float>(i);
            if (lr::Gui::button({10, y, 200, 50}, kNames[i], style_)) ++clicks;
            lr::Gui::label({220, y, 300, 50}, "Coins 1234");
        }
        for (int i = 0; i < 4; ++i) {
            lr::Gui::drawTexture({600.0f + 70.0f * static_cast<float>(i), 10, 64, 64}, icon_.get());
        }
        lr::Gui::rotateAroundPivot(angle_ += 1.0f, 900, 400);
        lr::Gui::drawTexture({850, 350, 100, 100}, icon_.get());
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

// GCC 12 sees malloc in the replaced new and free in the replaced delete as a mismatch
// once both are inlined; they are this program's pair, so the warning is wrong here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

int main() {
    constexpr int kFrames = 6000;
    ImGui::SetAllocatorFunctions(countedAlloc, countedFree);
    lr::Engine engine;
    auto& input = engine.addSystem(std::make_unique<lr::Input>());
    const auto b0 = std::chrono::steady_clock::now();
    engine.addSystem(std::make_unique<lr::InterfaceSystem>(engine));
    const double buildMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - b0).count();
    Menu& menu = engine.createObject("menu").addComponent<Menu>();
    engine.runFor(1.0);  // warm up: starts, first passes, a tap
    const glm::vec2 play(110, 720 - 35);
    input.injectPointerDown(play);
    input.injectPointerUp(play);
    engine.runFor(0.2);

    std::vector<double> perFrame;
    perFrame.reserve(kFrames);
    const long allocationsBefore = gAllocations.load();
    for (int f = 0; f < kFrames; ++f) {
        if (f % 60 == 0) input.injectPointerDown(play);
        if (f % 60 == 5) input.injectPointerUp(play);
        const auto t0 = std::chrono::steady_clock::now();
        engine.frame(lr::Engine::kVirtualFrame);
        perFrame.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    const long allocations = gAllocations.load() - allocationsBefore;
    std::sort(perFrame.begin(), perFrame.end());
    std::printf("interface build (DejaVu baked at %zu sizes): %.1f ms\n",
                std::size(lr::GuiFonts::kBakedSizes), buildMs);
    std::printf("headless interface frame, 2 passes of 30 widgets: median %.1f us, p99 %.1f us\n",
                perFrame[perFrame.size() / 2], perFrame[perFrame.size() * 99 / 100]);
    std::printf("heap allocations per frame after warm-up: %.3f (clicks seen: %d)\n",
                static_cast<double>(allocations) / kFrames, menu.clicks);
    return 0;
}
