/*
 * Fills the progress store with random goals on the first start and turns a stored goal back into
 * the static current targets. start() clears those targets, generates the slots if the marker key
 * is absent, then loads slot 1. GenerateSlot() writes a type and a target as text; LoadSlot()
 * reads the same pair and sets one target at most, so the others must be cleared beforehand.
 */
#include "runner/missionselection.h"

#include <charconv>

#include "game/saved_keys.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/store/store_system.h"

namespace lr {

void Missionselection::awake() {
    Mee = this;
}

void Missionselection::onDestroy() {
    if (Mee == this) Mee = nullptr;
}

KeyValueStore& Missionselection::store() const {
    return progressStore(engine());
}

void Missionselection::clearTargets() {
    Distance = Coins = Jump = Slide = 0;
    Doublecount = Boostercount = Keycount = Magnetcount = Shieldcount = 0;
    Targettext.clear();
}

void Missionselection::start() {
    Mee = this;
    clearTargets();
    Missionnumber = 0;
    Levelnumber = 0;
    KeyValueStore& kv = store();
    if (!kv.hasKey(Mission0Type)) kv.setText(Mission0Type, "0");
    if (!kv.hasKey(Iscreatedlevels)) generateMissing();
    LoadSlot(1);
}

// Slots are made once per install: "Iscreated00" is written only after the last one, so a
// first start cut short makes them all again instead of keeping half a set.
void Missionselection::generateMissing() {
    Levelvalues.assign(kSlots, std::string());
    // The slots have their own generator, so drawing them takes no numbers from the shared one.
    slotRandom_.setSeed(random().seed() + 1);
    for (int n = 1; n <= kSlots; ++n) GenerateSlot(n);
    store().setText(Iscreatedlevels, SavedKeys::kTrue);
}

std::string Missionselection::drawTarget(int type) {
    const auto pick = [this](const auto& list) {
        return list[static_cast<std::size_t>(slotRandom_.range(0, static_cast<int>(list.size())))];
    };
    // An empty number list gives 0 for distance and coins, which Missiontarget passes over as no
    // mission; the 1 for counts remains playable.
    switch (type) {
        case kDistance:
            return Distancetargets.empty() ? "0" : std::to_string(pick(Distancetargets));
        case kCoins:
            return Cointargets.empty() ? "0" : std::to_string(pick(Cointargets));
        case kWord:
            return Targetwords.empty() ? std::string() : pick(Targetwords);
        default:
            return Counttargets.empty() ? "1" : std::to_string(pick(Counttargets));
    }
}

void Missionselection::GenerateSlot(int n) {
    // The upper bound is exclusive, so this draws 1 to 9 and leaves out type 10.
    const int type = slotRandom_.range(1, kDrawnTypes + 1);
    KeyValueStore& kv = store();
    kv.setInt(SavedKeys::missionType(n), type);
    std::string target = drawTarget(type);
    kv.setText(SavedKeys::levelData(n), target);
    // Moved from only after the store has its copy; the bounds test covers a call made before
    // generateMissing() has sized the list.
    if (n >= 1 && n <= static_cast<int>(Levelvalues.size()))
        Levelvalues[static_cast<std::size_t>(n - 1)] = std::move(target);
}

int Missionselection::storedType(const KeyValueStore& kv, int n) {
    return kv.getInt(SavedKeys::missionType(n), 0);
}

std::string Missionselection::storedTarget(const KeyValueStore& kv, int n) {
    return kv.getText(SavedKeys::levelData(n));
}

bool Missionselection::parseTarget(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    // Both tests matter: "12a" parses without error but stops early. It still leaves 12 in value,
    // so callers must go by the result.
    return ec == std::errc() && at == end;
}

void Missionselection::LoadSlot(int n) {
    // Set before the checks, so it names slot n even when no target loads.
    Missionnumber = n;
    KeyValueStore& kv = store();
    const int type = storedType(kv, n);
    if (type < 1 || type > kLastType) return;
    const std::string target = storedTarget(kv, n);
    if (type == kWord) {
        Targettext = target;
        return;
    }
    int value = 0;
    if (!parseTarget(target, value)) {
        log().write("Missionselection: slot " + std::to_string(n) + " holds \"" + target +
                    "\", not a whole number; it loads no target");
        return;
    }
    // Ordered by type number: type 4 uses index 3, Doublecount. The null keeps the place of the
    // word type, handled above.
    int* const targets[] = {&Distance,     &Coins,    nullptr,      &Doublecount, &Magnetcount,
                            &Boostercount, &Keycount, &Shieldcount, &Slide,       &Jump};
    if (int* t = targets[type - 1]) *t = value;
}

void Missionselection::update() {
    if (!Developeraid) return;
    const Input* input = engine().system<Input>();
    if (!input || !input->keyHeld(Key::Space)) return;
    clearTargets();
    LoadSlot(random().range(1, kSlots));
}

}  // namespace lr
