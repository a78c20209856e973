#include "platform/ui/interface_system.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/texture.h"
#include "platform/ui/gl_interface_renderer.h"
#include "platform/ui/interface_window_link.h"

namespace lr {

InterfaceSystem* InterfaceSystem::active_ = nullptr;
std::vector<InterfaceSystem*> InterfaceSystem::live_;

namespace {

constexpr glm::ivec2 kFallbackScreen{1280, 720};
constexpr ImGuiWindowFlags kCanvasFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
    ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse |
    ImGuiWindowFlags_NoFocusOnAppearing;

// FNV-1a: widget ids need to be stable from pass to pass, not strong.
unsigned hashInto(unsigned h, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 16777619u;
    return h;
}

}  // namespace

InterfaceSystem::InterfaceSystem(Engine& engine, InterfaceConfig config)
    : InterfaceSystem(engine, config, GuiFonts::bake(config.fontFile)) {}

InterfaceSystem::InterfaceSystem(Engine& engine, InterfaceConfig config, GuiFonts baked)
    : engine_(engine),
      config_(std::move(config)),
      fonts_(std::move(baked)),
      context_(fonts_.atlas()),
      passes_(std::max(config_.passesPerFrame, 1)) {
    if (!fonts_.warning().empty()) engine_.log().write(fonts_.warning());
    {
        GuiContext::Current current(context_);
        // ImGui hovers only windows its previous frame had: an empty first frame makes the
        // canvas, so a press in the game's very first frame lands.
        inputFeed_.feed(nullptr, screenSize(), 0, 0, 1);
        beginCanvas();
        endCanvas(false);
    }
    idCounts_.reserve(kReservedItems);
    items_.resize(kReservedItems);
    for (GuiItem& item : items_) item.text.reserve(kTextRoom);
    live_.push_back(this);
}

InterfaceSystem::~InterfaceSystem() {
    {
        GuiContext::Current current(context_);
        windowLink_.reset();
        renderer_.reset();
    }
    if (active_ == this) active_ = nullptr;
    std::erase(live_, this);
}

bool InterfaceSystem::attachWindow(Window& window, const char* glslVersion) {
    GuiContext::Current current(context_);
    windowLink_.reset();
    renderer_.reset();
    auto renderer = std::make_unique<GlInterfaceRenderer>(glslVersion);
    if (!renderer->ok()) {
        engine_.log().write(std::string("Interface: the OpenGL backend did not start with \"") +
                            glslVersion + "\"; the interface runs but is not drawn");
        return false;
    }
    renderer_ = std::move(renderer);
    windowLink_ = std::make_unique<InterfaceWindowLink>(window, *this);
    return true;
}

glm::ivec2 InterfaceSystem::screenSize() const {
    if (screenOverride_.x > 0 && screenOverride_.y > 0) return screenOverride_;
    if (const Input* input = engine_.system<Input>()) {
        const glm::ivec2 s = input->screenSize();
        if (s.x > 0 && s.y > 0) return s;
    }
    return kFallbackScreen;
}

void InterfaceSystem::interfacePass() {
    GuiContext::Current current(context_);
    const bool keysAreOurs =
        keysClaimed_ || (keysAreOurs_ ? keysAreOurs_() : engine_.timeScale() == 0);
    focus_.beginFrame(lastPass(), engine_.system<Input>(), keysAreOurs);
    const bool unreachable = !renderer_ && nothingReachable();
    for (int pass = 0; pass < passes_; ++pass) runPass(pass, unreachable);
    if (windowLink_) windowLink_->setTextInputWanted(wantsText_);
}

void InterfaceSystem::runPass(int pass, bool unreachable) {
    const float seconds = engine_.time().unscaledDeltaTime;
    askingImGui_ = !unreachable && (pass == 0 || renderer_ || !laterPassesSettled());
    if (askingImGui_) {
        inputFeed_.feed(engine_.system<Input>(), screenSize(), seconds, pass, passes_);
        beginCanvas();
    } else {
        // ImGui's clock still runs as if the pass had been its frame: a double click and a
        // held key are timed the same either way.
        ImGui::GetCurrentContext()->Time += GuiInputFeed::passSeconds(seconds, passes_);
    }
    InterfaceSystem* outer = active_;
    active_ = this;
    pass_ = pass;
    idCounts_.clear();
    itemCount_ = 0;
    matrix_ = GuiMatrix{};
    engine_.runGuiPass();
    active_ = outer;
    if (!askingImGui_) return;
    wantsText_ = ImGui::GetIO().WantTextInput;
    // Only the last pass is drawn: the earlier ones lay out and take input, like the layout
    // events of other immediate-mode interfaces.
    endCanvas(pass + 1 == passes_);
}

bool InterfaceSystem::nothingReachable() const {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    const ImGuiIO& io = g.IO;
    if (g.ActiveId != 0 || io.WantTextInput || io.MouseDown[0]) return false;
    // ImGui finds the window under the pointer where the last frame laid it out: the canvas
    // must have been laid out on this screen, so the frame after a resize asks ImGui.
    const glm::ivec2 screen = screenSize();
    if (io.DisplaySize.x != static_cast<float>(screen.x) ||
        io.DisplaySize.y != static_cast<float>(screen.y)) {
        return false;
    }
    // The canvas covers the screen: a pointer off it hovers nothing and, up, presses nothing.
    const Input* input = engine_.system<Input>();
    return inputFeed_.leavesEverythingUntouched(input, screen, {io.MousePos.x, io.MousePos.y}) &&
           !GuiInputFeed::textKeysHeld(input);
}

bool InterfaceSystem::laterPassesSettled() const {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    const ImGuiIO& io = g.IO;
    // A press is taken, and a click let go, only where the button changed: in the first
    // pass. Only an active widget (a held button, a field being typed in) reads the keys and
    // the time; a button held anywhere counts the time it is down.
    if (g.ActiveId != 0 || io.WantTextInput || io.MouseDown[0]) return false;
    return !GuiInputFeed::textKeysHeld(engine_.system<Input>());
}

void InterfaceSystem::beginCanvas() {
    if (renderer_) renderer_->newFrame();
    skipFallbackWindow();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize, ImGuiCond_Always);
    ImGui::Begin("##interface", nullptr, kCanvasFlags);
}

// Every ImGui frame opens a fallback window ("Debug") that nothing is placed in and that is
// hidden again at the frame's end, yet its title bar and collapse button are laid out each
// time: at two frames a game frame that cost about as much as the whole game's interface.
// Marked as already opened in the coming frame, it is only reopened, which lays out nothing.
void InterfaceSystem::skipFallbackWindow() {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    if (!fallbackWindow_) fallbackWindow_ = ImGui::FindWindowByName("Debug##Default");
    if (!fallbackWindow_) return;
    fallbackWindow_->LastFrameActive = g.FrameCount + 1;
    // Seen as in use, so ImGui never frees its buffers: reopening does not bring them back.
    fallbackWindow_->LastTimeActive = static_cast<float>(g.Time);
}

void InterfaceSystem::endCanvas(bool draw) {
    ImGui::End();
    if (!draw) {
        ImGui::EndFrame();
        return;
    }
    ImGui::Render();
    if (renderer_) renderer_->draw();
}

unsigned InterfaceSystem::widgetId(GuiItemKind kind, std::string_view text, const Texture* image) {
    unsigned seed = hashInto(2166136261u, &kind, sizeof kind);
    seed = hashInto(seed, text.data(), text.size());
    if (image) {
        const std::uint64_t id = image->id();
        seed = hashInto(seed, &id, sizeof id);
    }
    auto it = std::find_if(idCounts_.begin(), idCounts_.end(),
                           [&](const IdCount& c) { return c.seed == seed; });
    if (it == idCounts_.end()) it = idCounts_.insert(it, {seed, 0});
    const int ordinal = it->count++;
    return hashInto(seed, &ordinal, sizeof ordinal);
}

void* InterfaceSystem::textureName(const Texture& texture) {
    // Headless, the handle is never drawn; any value other than null will do.
    const std::uintptr_t name =
        renderer_ ? renderer_->textureName(texture) : static_cast<std::uintptr_t>(texture.id());
    return reinterpret_cast<void*>(name);
}

GuiItem& InterfaceSystem::record(GuiItemKind kind, const GuiRect& rect, std::string_view text) {
    if (itemCount_ == items_.size()) items_.emplace_back().text.reserve(kTextRoom);
    GuiItem& item = items_[itemCount_++];
    // A click fires in the frame's first pass, but tools read the last: the slot still holds
    // this widget as the pass before drew it, so what fired then is carried over, and its
    // hover mark too when this pass does not ask ImGui again.
    const bool sameText = item.text == text;
    const bool sameAsEarlier = pass_ > 0 && item.kind == kind && item.rect == rect && sameText;
    const bool firedEarlier = sameAsEarlier && item.fired;
    const bool hoveredEarlier = sameAsEarlier && item.hovered && !askingImGui_;
    item.kind = kind;
    item.rect = rect;
    item.center = {rect.centerX(), rect.centerY()};
    matrix_.apply(item.center.x, item.center.y);
    if (!sameText) item.text.assign(text);
    item.texture = nullptr;
    item.hovered = hoveredEarlier;
    item.held = false;
    item.fired = firedEarlier;
    item.rotated = !matrix_.isIdentity();
    item.id = 0;
    return item;
}

const GuiItem* InterfaceSystem::findItem(std::string_view text) const {
    for (const GuiItem& item : lastPass()) {
        if (item.text == text) return &item;
    }
    return nullptr;
}

const GuiItem* InterfaceSystem::focusedItem() const {
    if (!focus_.focused()) return nullptr;
    for (const GuiItem& item : lastPass())
        if (takesFocus(item) && item.id == focus_.focused()) return &item;
    return nullptr;
}

glm::vec2 InterfaceSystem::pointerPositionOf(const GuiItem& item) const {
    return {item.center.x, static_cast<float>(screenSize().y) - item.center.y};
}

void InterfaceSystem::reject(std::string_view what, bool wiring) {
    if (std::find(rejected_.begin(), rejected_.end(), what) != rejected_.end()) return;
    rejected_.emplace_back(what);
    const std::string line = "Interface: " + std::string(what);
    if (wiring) {
        engine_.log().contractError(line);
    } else {
        engine_.log().write(line);
    }
}

}  // namespace lr
