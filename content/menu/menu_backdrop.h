#pragma once

namespace lr {

class Engine;

/// The skatepark the menu screens stand in: a floor, a back wall with neon strips, a quarter
/// pipe each side and a rail. `floorY` is the floor's height in the world.
void buildMenuBackdrop(Engine& engine, float floorY);

}  // namespace lr
