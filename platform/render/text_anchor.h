#pragma once

namespace lr {

/// Which point of a block of text sits on its anchor: a text mesh's origin, or the point
/// of an interface rectangle the text is placed against. One enum for both, so scene data
/// names an anchor the same way wherever text goes.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

}  // namespace lr
