#pragma once

namespace lr {

/// Two header values of the level read last, shared with the level parts: the loader sets
/// them, the level browser reads them.
class Menu {
public:
    static inline int lvldistance = 0;
    static inline int skyboxnumber = 1;
};

}  // namespace lr
