#pragma once

namespace lr {

class Engine;

/// Makes the level store's object once per process (it survives every load), allowed to
/// place only the pieces of the piece table. Scenes that save, open or show levels call it.
void ensureLevelParser(Engine& engine);

}  // namespace lr
