/*
 * Draws the menu pictures pixel by pixel from simple geometry. Most shapes are a yes-or-no test
 * handed to paint(), which asks it at each pixel's centre and overwrites the hits, so a later call
 * covers or cuts an earlier one. The level bars are filled by pixel ranges instead, as their image
 * is not square.
 */
#include "content/menu/menu_icons.h"

#include <cmath>

#include "platform/render/texture_builder.h"

namespace lr::menu_icons {

namespace {

constexpr float kSize = static_cast<float>(kIconPixels);

/// Paints every pixel whose centre (in 0..1 of the icon, y down) lies inside `inside`.
template <class Inside>
void paint(Image& image, Rgba8 colour, Inside inside) {
    // Both axes divide by kSize, so u and v span 0 to 1 only on a kIconPixels square. Pixels
    // outside the shape keep what they had.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kSize;
            const float v = (static_cast<float>(y) + 0.5f) / kSize;
            if (inside(u, v)) image.at(x, y) = colour;
        }
    }
}

bool inBox(float u, float v, float x0, float y0, float x1, float y1) {
    return u >= x0 && u <= x1 && v >= y0 && v <= y1;
}

float distance(float u, float v, float cx, float cy) {
    return std::hypot(u - cx, v - cy);
}

}  // namespace

Image padlock(Rgba8 colour) {
    Image image(kIconPixels, kIconPixels);
    paint(image, colour, [](float u, float v) {
        const float ring = distance(u, v, 0.5f, 0.42f);
        // The ring's centre is at 0.42 and its cut at 0.45, so the arch runs down to meet the
        // body's top edge.
        const bool shackle = v < 0.45f && ring > 0.15f && ring < 0.24f;
        return shackle || inBox(u, v, 0.2f, 0.45f, 0.8f, 0.88f);
    });
    // The keyhole, cut back out of the body.
    paint(image, Rgba8{0, 0, 0, 0}, [](float u, float v) {
        return distance(u, v, 0.5f, 0.6f) < 0.07f || inBox(u, v, 0.47f, 0.6f, 0.53f, 0.76f);
    });
    return image;
}

Image play(Rgba8 colour) {
    Image image(kIconPixels, kIconPixels);
    paint(image, colour, [](float u, float v) {
        // The half-height shrinks to 0 at the tip, u = 0.8; at the left edge it is 0.52 * 0.62,
        // about 0.32.
        return u >= 0.28f && u <= 0.8f && std::abs(v - 0.5f) <= (0.8f - u) * 0.62f;
    });
    return image;
}

Image speaker(Rgba8 colour, bool muted) {
    Image image(kIconPixels, kIconPixels);
    paint(image, colour, [muted](float u, float v) {
        // A box for the magnet, then a cone whose half-height grows from 0.12 to 0.32.
        const bool body = inBox(u, v, 0.12f, 0.38f, 0.3f, 0.62f) ||
                          (u >= 0.3f && u <= 0.5f && std::abs(v - 0.5f) <= 0.12f + (u - 0.3f));
        if (body) return true;
        if (muted) {
            const float a = u - 0.72f, b = v - 0.5f;
            // The cross is two diagonal bands, a near b and a near -b, clipped to a small square.
            return std::abs(a) < 0.14f && std::abs(b) < 0.14f &&
                   (std::abs(a - b) < 0.035f || std::abs(a + b) < 0.035f);
        }
        const float r = distance(u, v, 0.45f, 0.5f);
        // A wedge of 45 degrees either side of the axis cuts the two rings down to arcs.
        const bool ahead = u > 0.55f && std::abs(v - 0.5f) < (u - 0.45f);
        return ahead && ((r > 0.17f && r < 0.22f) || (r > 0.29f && r < 0.34f));
    });
    return image;
}

Image levelBars(int level, Rgba8 lit, Rgba8 unlit) {
    Image image(kIconPixels * 2, kIconPixels / 2);
    for (int bar = 0; bar < 5; ++bar) {
        // Bars are 42 wide every 50 pixels: the last covers 206 to 247 of 256. A level of 0 or
        // less lights none, 5 or more all.
        const int x0 = 6 + bar * 50;
        for (int y = 8; y < image.height() - 8; ++y) {
            for (int x = x0; x < x0 + 42; ++x) image.at(x, y) = bar < level ? lit : unlit;
        }
    }
    return image;
}

Image levelBadge(bool maxed, Rgba8 colour) {
    Image image = TextureBuilder::icon(IconShape::Disc, kIconPixels, colour);
    const Rgba8 white{255, 255, 255, 255};
    if (maxed) {
        const Image star = TextureBuilder::icon(IconShape::Star, kIconPixels, white);
        for (int y = 0; y < kIconPixels; ++y) {
            for (int x = 0; x < kIconPixels; ++x) {
                // Only the star's more solid pixels within 0.3 of the middle are copied, which
                // leaves a rim of the disc's colour around it.
                if (star.at(x, y).a > 128 &&
                    distance(static_cast<float>(x) / kSize, static_cast<float>(y) / kSize, 0.5f,
                             0.5f) < 0.3f)
                    image.at(x, y) = white;
            }
        }
        return image;
    }
    paint(image, white, [](float u, float v) {
        return inBox(u, v, 0.44f, 0.25f, 0.56f, 0.75f) || inBox(u, v, 0.25f, 0.44f, 0.75f, 0.56f);
    });
    return image;
}

}  // namespace lr::menu_icons
