/*
 * Keeps the level as a list of whole snapshots with an index to the current one. capture() reads
 * the placed pieces and writes their level text, record() adds a snapshot when that text differs,
 * and undo() and redo() move the index and have restore() rebuild the scene. The same text serves
 * the publish check: testStarted() keeps it, testFinished() marks it as finished, and canPublish()
 * compares it with the level.
 */
#include "editor/level_history.h"

#include "editor/main_view.h"
#include "editor/rt_controller.h"
#include "game/level_header.h"
#include "game/placed_pieces.h"
#include "levels/level_text.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace lr {

void LevelHistory::start() {
    mee = this;
}

void LevelHistory::onDestroy() {
    if (mee == this) mee = nullptr;
}

void LevelHistory::update() {
    // The first state is the level as it opened: the opener has placed its pieces by now.
    if (states_.empty()) record();
}

LevelHistory::State LevelHistory::capture() {
    State state;
    std::vector<LevelPiece> written;
    for (const Ref<GameObject>& ref : PlacedPieces::allobjs) {
        const GameObject* piece = ref.get();
        if (!piece || piece->isDestroyed()) continue;
        const Transform& t = piece->transform();
        state.pieces.push_back(
            {piece->name(), piece->tag(), piece->name(), t.position(), t.rotation()});
        // Of the turn only the Z angle goes into the text, while the snapshot keeps the full
        // rotation. record() compares texts, so a turn that leaves this angle as it was is no new
        // step.
        written.push_back({piece->name(), t.position(), t.eulerAngles().z});
    }
    state.text = LevelText::write(LevelHeader::skyboxnumber, LevelHeader::lvldistance, written);
    return state;
}

std::string LevelHistory::levelText() {
    return capture().text;
}

void LevelHistory::record() {
    State now = capture();
    if (!states_.empty() && states_[current_].text == now.text) return;
    if (!states_.empty()) states_.resize(current_ + 1);  // what could be redone is gone
    for (Piece& p : now.pieces) {
        if (resourceOf) p.resource = resourceOf(p.name);
    }
    states_.push_back(std::move(now));
    // The opening state takes one slot, so 101 states give 100 steps; a 102nd pushes out the
    // oldest.
    if (states_.size() > kMaxSteps + 1) states_.erase(states_.begin());
    current_ = states_.size() - 1;
}

void LevelHistory::amend() {
    // A single state is the level as it opened; overwriting it would leave no way back to it.
    if (states_.size() < 2) {
        record();
        return;
    }
    State now = capture();
    for (Piece& p : now.pieces) {
        if (resourceOf) p.resource = resourceOf(p.name);
    }
    states_[current_] = std::move(now);
    states_.resize(current_ + 1);
}

bool LevelHistory::undo() {
    record();  // a change no action noted (a hop off an obstacle) is a step of its own
    if (!canUndo()) return false;
    // With states A and B and an unnoted change C, record() has just made C the current state, so
    // this goes back to B.
    restore(states_[--current_]);
    return true;
}

bool LevelHistory::redo() {
    if (!canRedo()) return false;
    restore(states_[++current_]);
    return true;
}

void LevelHistory::restore(const State& state) {
    std::vector<Ref<GameObject>> live;
    for (const Ref<GameObject>& ref : PlacedPieces::allobjs) {
        if (ref && !ref->isDestroyed()) live.push_back(ref);
    }
    std::vector<Ref<GameObject>> placed;
    // Pieces are matched by their place in the list: restoring A, B over live A, C, D moves A,
    // replaces C with a new B, and the loop after this one destroys D.
    for (std::size_t i = 0; i < state.pieces.size(); ++i) {
        const Piece& p = state.pieces[i];
        GameObject* piece = i < live.size() ? live[i].get() : nullptr;
        if (piece && piece->name() != p.name) {
            engine().destroy(*piece);
            piece = nullptr;
        }
        if (!piece) {
            if (!engine().prefabs().find(p.resource)) {
                log().write("LevelHistory: no prefab \"" + p.resource + "\" to bring back");
                continue;
            }
            piece = engine().instantiate(p.resource);
            piece->setName(p.name);
            piece->setTag(p.tag);
            PlacedPieces::InventortList.emplace_back(piece);
        }
        piece->transform().setPositionAndRotation(p.position, p.rotation);
        placed.emplace_back(piece);
    }
    for (std::size_t i = state.pieces.size(); i < live.size(); ++i) {
        if (GameObject* extra = live[i].get()) engine().destroy(*extra);
    }
    PlacedPieces::allobjs = std::move(placed);
    // The selected piece may just have been destroyed, so the selection is dropped.
    RTController::selectedObject.reset();
    if (RTController::mee) RTController::mee->park();
    RTController::ControllerOnScreen = false;
}

void LevelHistory::testStarted() {
    riddenText_ = levelText();
}

void LevelHistory::testFinished() {
    finishedText_ = riddenText_;
}

bool LevelHistory::canPublish() const {
    if (!finishedText_) return false;
    // During a ride the pieces have bodies and may have settled, so the text from its start is
    // compared. In the editor the live text counts, so undoing back to the ridden level allows
    // publishing again.
    return *finishedText_ == (MainView::nowinTestMode ? riddenText_ : levelText());
}

std::string LevelHistory::publishBlockReason() const {
    if (canPublish()) return {};
    if (capture().pieces.empty()) return "Place some pieces, then ride to the finish";
    if (!finishedText_) return "Ride it to the finish with Test before publishing";
    return "Changed since the last ride: ride it to the finish again";
}

}  // namespace lr
