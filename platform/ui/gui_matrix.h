#pragma once

#include <cmath>
#include <glm/trigonometric.hpp>

namespace lr {

/// A 2D affine map of screen pixels (top-left origin, y down): the transform the interface
/// applies to what it draws and, inverted, to the pointer it tests against.
struct GuiMatrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  ///< x' = a x + c y + tx; y' = b x + d y + ty

    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    void apply(float& x, float& y) const {
        const float nx = a * x + c * y + tx;
        const float ny = b * x + d * y + ty;
        x = nx;
        y = ny;
    }
    GuiMatrix inverse() const {
        const float det = a * d - b * c;
        if (det == 0 || !std::isfinite(det)) return {};
        GuiMatrix m;
        m.a = d / det;
        m.b = -b / det;
        m.c = -c / det;
        m.d = a / det;
        m.tx = -(m.a * tx + m.c * ty);
        m.ty = -(m.b * tx + m.d * ty);
        return m;
    }
    /// `after` applied to the result of this one.
    GuiMatrix then(const GuiMatrix& after) const {
        GuiMatrix m;
        m.a = after.a * a + after.c * b;
        m.b = after.b * a + after.d * b;
        m.c = after.a * c + after.c * d;
        m.d = after.b * c + after.d * d;
        m.tx = after.a * tx + after.c * ty + after.tx;
        m.ty = after.b * tx + after.d * ty + after.ty;
        return m;
    }
    /// Turns `degrees` about the pivot; positive turns clockwise on screen.
    static GuiMatrix rotation(float degrees, float pivotX, float pivotY) {
        const float r = glm::radians(degrees);
        GuiMatrix m;
        m.a = std::cos(r);
        m.b = std::sin(r);
        m.c = -m.b;
        m.d = m.a;
        m.tx = pivotX - (m.a * pivotX + m.c * pivotY);
        m.ty = pivotY - (m.b * pivotX + m.d * pivotY);
        return m;
    }
};

}  // namespace lr
