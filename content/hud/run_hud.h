#pragma once

namespace lr {

class Engine;
class GameObject;
class Leveltarget;

/// The run's display and its panels, the "GameOver" panel the rider shows at a crash, and the
/// first-run tutorial with its four hints. The display draws these objects through the
/// interface pass; the objects carry what their tweens animate (scale, place, shown or not).
Leveltarget& buildRunHud(Engine& engine);

}  // namespace lr
