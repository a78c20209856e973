/*
 * Reuses flying coins by their active flag: a copy is free while inactive, and activating it is
 * what takes it. Filling the pool and growing it both go through makeCopy, which stops trying
 * after its first failed instantiate. SpawnFlyingCoin gives a copy its place and goal before
 * switching it on.
 */
#include "runner/poolmanager.h"

#include "platform/core/engine.h"
#include "runner/coinspawn.h"

namespace lr {

void Poolmanager::awake() {
    Mee = this;
}

void Poolmanager::onDestroy() {
    if (Mee == this) Mee = nullptr;
}

void Poolmanager::start() {
    if (Pooledcount < 0) {
        log().write("Poolmanager: Pooledcount " + std::to_string(Pooledcount) +
                    " is negative; the pool starts empty");
        Pooledcount = 0;
    }
    // Room for a few growths too, so a grown pool does not reallocate mid-run.
    Objects.reserve(static_cast<std::size_t>(Pooledcount) * 2 + 4);
    // A failed copy ends the loop, so a missing resource is asked for once, not Pooledcount times.
    for (int i = 0; i < Pooledcount && makeCopy(); ++i) {
    }
}

GameObject* Poolmanager::makeCopy() {
    if (resourceMissing_) return nullptr;
    GameObject* copy = engine().instantiate(Poolobject);
    if (!copy) {
        // instantiate has already said which path is missing.
        resourceMissing_ = true;
        return nullptr;
    }
    copy->setActive(false);
    Objects.emplace_back(copy);
    return copy;
}

GameObject* Poolmanager::GetPooled() {
    for (const Ref<GameObject>& o : Objects) {
        // The copy is handed out still inactive: a second call before it is activated returns the
        // same one.
        if (o && !o->activeSelf()) return o.get();
    }
    if (!Willgrow) return nullptr;
    log().write("Poolmanager: all " + std::to_string(Objects.size()) +
                " flying coins are in flight, making another; raise Pooledcount in the scene "
                "so a run creates nothing");
    return makeCopy();
}

void Poolmanager::SpawnFlyingCoin() {
    GameObject* coin = GetPooled();
    if (!coin) return;
    coin->transform().setPosition(Pos1);
    if (Coinspawn* flight = coin->getComponent<Coinspawn>()) flight->Movepos = Pos2;
    coin->setActive(true);
}

}  // namespace lr
