/*
 * Supplies the factories for two coin objects, a flying coin and a pick-up ring. Each builds one
 * object with its drawing and the component that drives it, and registering stores the factories
 * without building anything.
 */
#include "content/prefabs/coin_prefabs.h"

#include "content/track/run_art.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "runner/coin3deffect.h"
#include "runner/coinspawn.h"

namespace lr {

namespace {

GameObject& buildFlyingCoin(Engine& engine) {
    const RunArt& art = RunArt::get();
    GameObject& coin = engine.createObject(kFlyingCoinPrefab);
    coin.transform().setLocalScale({1.5f, 1.5f, 1.5f});
    // Turns the coin a quarter about x.
    coin.transform().setEulerAngles({90, 0, 0});
    coin.addComponent<MeshRenderer>(art.coin, art.coinGold);
    coin.addComponent<Coinspawn>();
    return coin;
}

GameObject& buildCoinEffect(Engine& engine) {
    // A gold ring that rises and fades where a coin was taken.
    GameObject& effect = engine.createObject(kCoinEffectPrefab);
    auto glow = RunArt::flat({1.0f, 0.9f, 0.4f, 1}, "coinGlow");
    // Blending is needed for the ring to fade; unlit, its glow does not depend on the scene's
    // lights.
    glow->blend = BlendMode::AlphaBlend;
    glow->lit = false;
    effect.addComponent<MeshRenderer>(MeshBuilder::torus(0.9f, 0.12f, 18, 6), glow);
    effect.addComponent<coin3Deffect>();
    return effect;
}

}  // namespace

// The prefab names double as the objects' names.
void registerCoinPrefabs(PrefabRegistry& prefabs) {
    prefabs.add(kFlyingCoinPrefab, buildFlyingCoin);
    prefabs.add(kCoinEffectPrefab, buildCoinEffect);
}

}  // namespace lr
