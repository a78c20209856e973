#include "runner/ismagnet.h"

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "presentation/sound_manager.h"
#include "runner/leveltarget.h"
#include "runner/player.h"
#include "runner/poolmanager.h"

namespace lr {

const HandlerTableBase* Ismagnet::handlers() const {
    static const HandlerTable<Ismagnet> table({
        {"Disabledouble", &Ismagnet::Disabledouble},
        {"Coinback", &Ismagnet::Coinback},
    });
    return &table;
}

void Ismagnet::awake() {
    Mee = this;
    // A coin stays hidden 3 s: at top speed a magnet takes some 25 coins a second from three
    // lanes, so room for 256 keeps a long magnet run from growing the list mid-run.
    hidden_.reserve(256);
}

void Ismagnet::start() {
    if (!rider) rider = engine().findWithTag("Player");
}

void Ismagnet::onDestroy() {
    if (Mee == this) Mee = nullptr;
}

void Ismagnet::onTriggerEnter(Collider& other) {
    GameObject& object = other.gameObject();
    if (object.compareTag("Coin")) catchCoin(object);
    if (object.compareTag("Double")) catchDouble();
}

void Ismagnet::catchCoin(GameObject& coin) {
    if (!rider) rider = engine().findWithTag("Player");
    if (Poolmanager* pool = Poolmanager::Mee) {
        pool->Pos1 = coin.transform().position();
        pool->Pos2 = rider ? rider->transform().position() : pool->Pos1;
        pool->SpawnFlyingCoin();
    }
    coin.setActive(false);
    hidden_.push_back({Ref<GameObject>(coin), time().time + kCoinBackSeconds});
    invoke("Coinback", kCoinBackSeconds);

    Player* player = Player::Mee;
    if (Leveltarget* hud = Leveltarget::Mee) hud->addCoins(player && player->Isdoublecoins ? 2 : 1);
    if (player) {
        SoundManager& sounds = SoundManager::Instance(engine());
        sounds.PlayClip(player->coinsound);
        sounds.SetVolume(kCoinVolume);
    }
}

void Ismagnet::catchDouble() {
    Player* player = Player::Mee;
    if (!player) return;
    player->Isdoublecoins = true;
    // A second pick-up restarts the 15 s, as the rider's own timers do.
    cancelInvoke("Disabledouble");
    invoke("Disabledouble", kDoubleSeconds);
}

void Ismagnet::Disabledouble() {
    if (Player::Mee) Player::Mee->Isdoublecoins = false;
}

void Ismagnet::Coinback() {
    const double now = time().time;
    for (HiddenCoin& h : hidden_) {
        if (h.due > now) continue;
        if (h.coin) h.coin->setActive(true);
        h.coin.reset();
    }
    std::erase_if(hidden_, [](const HiddenCoin& h) { return !h.coin; });
}

}  // namespace lr
