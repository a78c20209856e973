/*
 * Generates the vertices and triangles of simple solids and surfaces and hands them out as Mesh
 * objects. Each shape fills a local MeshWriter, vertices first and then triangles that refer to
 * them by index, and ends with build(), which empties the writer into a new Mesh. Round shapes are
 * laid out as rows of vertices and joined by gridQuads or by loops of quads, while flat faces get
 * vertices of their own so that their normals stay sharp. The shared variants at the end reuse one
 * mesh for as long as somebody holds it.
 */
#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <vector>

namespace lr {

namespace {

constexpr float kPi = glm::pi<float>();

/// Collects vertices and triangles. Every triangle is turned to face the way its vertex
/// normals point, so the shapes below only have to get the normals right and never the
/// winding (and a mirrored copy stays front-facing).
class MeshWriter {
public:
    // Normalises n, so callers may pass a direction of any length but not zero, which would become
    // NaN. The returned index is what triangle() and quad() take.
    std::uint32_t vertex(glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
        vertices_.push_back({p, glm::normalize(n), uv});
        return static_cast<std::uint32_t>(vertices_.size() - 1);
    }

    // The three indices must come from earlier vertex() calls; they are not checked here.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const glm::vec3& pa = vertices_[a].position;
        const glm::vec3 face = glm::cross(vertices_[b].position - pa, vertices_[c].position - pa);
        // The squared length of the cross product is compared, so very small triangles go too:
        // legs of 0.0001 give 1e-8, squared 1e-16, and are dropped, while legs of 0.001 give 1e-12
        // and stay.
        if (glm::dot(face, face) < 1e-14f) return;  // collapsed corner (a sphere's pole)
        const glm::vec3 n = vertices_[a].normal + vertices_[b].normal + vertices_[c].normal;
        // With all normals (0, 1, 0), the corners (0,0,0), (1,0,0), (0,0,1) have the cross product
        // (0, -1, 0); the dot product is -1, so b and c trade places and the triangle faces up.
        if (glm::dot(face, n) < 0) std::swap(b, c);
        indices_.insert(indices_.end(), {a, b, c});
    }

    // Splits along the a-c diagonal, so the corners must go round the outline in order, in either
    // direction. Each half is oriented and checked for collapse separately, which lets a quad with
    // two coinciding corners survive as one triangle.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }

    /// A flat quad from four corners in order around it, all with normal n.
    void flatQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n,
                  glm::vec2 uvScale = {1, 1}) {
        // The order in which these four calls run is unspecified, so the vertices may be stored in
        // any order; the returned indices still pair each corner with its place in the quad.
        quad(vertex(a, n, glm::vec2(0, 0) * uvScale), vertex(b, n, glm::vec2(1, 0) * uvScale),
             vertex(c, n, glm::vec2(1, 1) * uvScale), vertex(d, n, glm::vec2(0, 1) * uvScale));
    }

    // Copies another writer's shape into this one, transformed by m. Going through vertex() and
    // triangle() again renormalises the normals and reorients triangles that m has mirrored. m
    // must be invertible.
    void append(const MeshWriter& other, const glm::mat4& m) {
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        // The inverse transpose keeps normals perpendicular to their surface even when m scales
        // the axes unequally.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
        for (const Vertex& v : other.vertices_) {
            vertex(glm::vec3(m * glm::vec4(v.position, 1.0f)), normalMatrix * v.normal, v.uv);
        }
        // The other writer counts its vertices from 0, so each index is shifted past those already
        // held here.
        for (std::size_t i = 0; i + 2 < other.indices_.size(); i += 3) {
            triangle(base + other.indices_[i], base + other.indices_[i + 1],
                     base + other.indices_[i + 2]);
        }
    }

    // Moves both vectors out, so this is the writer's last call.
    std::shared_ptr<Mesh> build() {
        return std::make_shared<Mesh>(std::move(vertices_), std::move(indices_));
    }

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

/// Rows of vertices joined into quads: row r, column c is base + r * columns + c.
void gridQuads(MeshWriter& w, std::uint32_t base, int rows, int columns) {
    // Joins each vertex to its neighbours in the next column and row, giving (rows - 1) * (columns
    // - 1) quads. The grid does not wrap round: closed shapes repeat their first column as the
    // last.
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c + 1 < columns; ++c) {
            const auto at = [&](int rr, int cc) {
                return base + static_cast<std::uint32_t>(rr * columns + cc);
            };
            w.quad(at(r, c), at(r, c + 1), at(r + 1, c + 1), at(r + 1, c));
        }
    }
}

// Centred on the origin, with four separate vertices per face. Negative sizes count as positive.
void writeBox(MeshWriter& w, glm::vec3 size) {
    const glm::vec3 h = glm::abs(size) * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float s : {1.0f, -1.0f}) {
            glm::vec3 n(0.0f), u(0.0f), v(0.0f);
            // n picks the face and the other two axes span it: axis 0 with s = -1 is the -x face,
            // with u along y and v along z.
            n[axis] = s;
            u[(axis + 1) % 3] = 1;
            v[(axis + 2) % 3] = 1;
            const glm::vec3 c = n * h;
            const glm::vec3 du = u * h, dv = v * h;
            w.flatQuad(c - du - dv, c + du - dv, c + du + dv, c - du + dv, n);
        }
    }
}

/// The quarter pipe's curve at step i of `segments`: (z, y) and the inward normal.
struct ProfilePoint {
    // z comes before y here, and the initialiser in quarterProfile relies on that order.
    float z, y, nz, ny;
};
// Sweeps a quarter circle centred at z = 0, y = radius. Step 0 is (z, y) = (0, 0) with its normal
// straight up; the last step is (radius, radius) with its normal along -z, where the surface is
// vertical.
ProfilePoint quarterProfile(float radius, int i, int segments) {
    const float t = 0.5f * kPi * static_cast<float>(i) / static_cast<float>(segments);
    return {radius * std::sin(t), radius - radius * std::cos(t), -std::sin(t), std::cos(t)};
}

// Builds the solid under the curve: riding face, bottom, back wall and two sides. It spans x from
// -width/2 to width/2 and z from 0 to radius. The radius must be above zero, since the side
// texture coordinates divide by it.
void writeQuarterPipe(MeshWriter& w, float width, float radius, int segments) {
    const float hx = width * 0.5f;
    // Curved riding face.
    std::vector<std::uint32_t> left, right;
    // One more row than there are segments, because both ends of the curve need vertices.
    for (int i = 0; i <= segments; ++i) {
        const ProfilePoint p = quarterProfile(radius, i, segments);
        const float v = static_cast<float>(i) / static_cast<float>(segments);
        left.push_back(w.vertex({-hx, p.y, p.z}, {0, p.ny, p.nz}, {0, v}));
        right.push_back(w.vertex({hx, p.y, p.z}, {0, p.ny, p.nz}, {1, v}));
    }
    for (int i = 0; i < segments; ++i) {
        w.quad(left[static_cast<std::size_t>(i)], right[static_cast<std::size_t>(i)],
               right[static_cast<std::size_t>(i) + 1], left[static_cast<std::size_t>(i) + 1]);
    }
    // Bottom and back.
    w.flatQuad({-hx, 0, 0}, {hx, 0, 0}, {hx, 0, radius}, {-hx, 0, radius}, {0, -1, 0});
    w.flatQuad({-hx, 0, radius}, {hx, 0, radius}, {hx, radius, radius}, {-hx, radius, radius},
               {0, 0, 1});
    // Sides: a fan from the bottom back corner, which sees the whole curve.
    for (float s : {-1.0f, 1.0f}) {
        const glm::vec3 n(s, 0, 0);
        const std::uint32_t corner = w.vertex({s * hx, 0, radius}, n, {1, 0});
        std::uint32_t previous = 0;
        // Step 0 only records the first curve point; each later step closes a triangle with the
        // point before it, giving `segments` triangles a side.
        for (int i = 0; i <= segments; ++i) {
            const ProfilePoint p = quarterProfile(radius, i, segments);
            const std::uint32_t current =
                w.vertex({s * hx, p.y, p.z}, n, {p.z / radius, p.y / radius});
            if (i > 0) w.triangle(corner, previous, current);
            previous = current;
        }
    }
}

}  // namespace

std::shared_ptr<Mesh> MeshBuilder::box(glm::vec3 size) {
    MeshWriter w;
    writeBox(w, size);
    return w.build();
}

std::shared_ptr<Mesh> MeshBuilder::plane(glm::vec2 size, glm::vec2 tiles) {
    MeshWriter w;
    const glm::vec2 h = size * 0.5f;
    // tiles scales the texture coordinates, so tiles of (4, 2) runs u from 0 to 4 and v from 0 to
    // 2.
    w.flatQuad({-h.x, 0, -h.y}, {h.x, 0, -h.y}, {h.x, 0, h.y}, {-h.x, 0, h.y}, {0, 1, 0}, tiles);
    return w.build();
}

std::shared_ptr<Mesh> MeshBuilder::quad() {
    MeshWriter w;
    // The front faces -z, with u growing along +x and v along +y.
    w.flatQuad({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
    return w.build();
}

std::shared_ptr<Mesh> MeshBuilder::cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    MeshWriter w;
    const float hy = height * 0.5f;
    std::vector<std::uint32_t> ring;
    // The last step repeats the first position with u = 1 instead of 0. Sharing one vertex there
    // would squeeze the whole texture backwards into the final segment.
    for (int i = 0; i <= segments; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        const float a = u * 2 * kPi;
        const glm::vec3 n(std::cos(a), 0, std::sin(a));
        w.vertex(n * radius + glm::vec3(0, -hy, 0), n, {u, 0});
        w.vertex(n * radius + glm::vec3(0, hy, 0), n, {u, 1});
    }
    for (int i = 0; i < segments; ++i) {
        // Each step stored a bottom vertex at 2i and a top one at 2i + 1, so b to b + 3 are the
        // corners of one wall panel. This counts on the wall being written before anything else.
        const auto b = static_cast<std::uint32_t>(i * 2);
        w.quad(b, b + 2, b + 3, b + 1);
    }
    // The caps need rim vertices of their own, since their normals point along y while the wall's
    // point outward.
    for (float s : {-1.0f, 1.0f}) {
        const glm::vec3 n(0, s, 0);
        const std::uint32_t centre = w.vertex({0, s * hy, 0}, n, {0.5f, 0.5f});
        std::uint32_t previous = 0;
        for (int i = 0; i <= segments; ++i) {
            const float a = static_cast<float>(i) / static_cast<float>(segments) * 2 * kPi;
            const glm::vec2 c(std::cos(a), std::sin(a));
            const std::uint32_t current =
                w.vertex({c.x * radius, s * hy, c.y * radius}, n, c * 0.5f + 0.5f);
            if (i > 0) w.triangle(centre, previous, current);
            previous = current;
        }
    }
    return w.build();
}

std::shared_ptr<Mesh> MeshBuilder::cone(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    MeshWriter w;
    const float hy = height * 0.5f;
    for (int i = 0; i < segments; ++i) {
        const float u0 = static_cast<float>(i) / static_cast<float>(segments);
        const float u1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        // Perpendicular to the side line, which runs (-radius, height) from rim to tip. For radius
        // 3 and height 4 the normal is 4 outward and 3 up: -3 * 4 + 4 * 3 = 0.
        const auto slant = [&](float a) {
            return glm::vec3(std::cos(a) * height, radius, std::sin(a) * height);
        };
        const float a0 = u0 * 2 * kPi, a1 = u1 * 2 * kPi;
        const std::uint32_t p0 =
            w.vertex({std::cos(a0) * radius, -hy, std::sin(a0) * radius}, slant(a0), {u0, 0});
        const std::uint32_t p1 =
            w.vertex({std::cos(a1) * radius, -hy, std::sin(a1) * radius}, slant(a1), {u1, 0});
        // The tip has no single normal, so each segment gets its own tip vertex, with the normal
        // and u of the segment's middle.
        const std::uint32_t tip =
            w.vertex({0, hy, 0}, slant((a0 + a1) * 0.5f), {(u0 + u1) * 0.5f, 1});
        w.triangle(p0, p1, tip);
    }
    const glm::vec3 down(0, -1, 0);
    const std::uint32_t centre = w.vertex({0, -hy, 0}, down, {0.5f, 0.5f});
    std::uint32_t previous = 0;
    for (int i = 0; i <= segments; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(segments) * 2 * kPi;
        const glm::vec2 c(std::cos(a), std::sin(a));
        const std::uint32_t current =
            w.vertex({c.x * radius, -hy, c.y * radius}, down, c * 0.5f + 0.5f);
        if (i > 0) w.triangle(centre, previous, current);
        previous = current;
    }
    return w.build();
}

// Rows run from the top pole to the bottom one. Each pole is a whole row of vertices at one spot
// but with different u, so one half of every quad touching it collapses and triangle() drops it.
std::shared_ptr<Mesh> MeshBuilder::sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    MeshWriter w;
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings);
        const float phi = v * kPi;
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float theta = u * 2 * kPi;
            const glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi),
                              std::sin(phi) * std::sin(theta));
            w.vertex(n * radius, n, {u, 1 - v});
        }
    }
    // The base is 0 because the writer holds nothing but this grid; both counts are one above the
    // number of gaps.
    gridQuads(w, 0, rings + 1, segments + 1);
    return w.build();
}

// height includes both caps: radius 0.5 and height 2 put the cap centres at y = 0.5 and -0.5. A
// height below 2 * radius gives a sphere of that radius, taller than asked.
std::shared_ptr<Mesh> MeshBuilder::capsule(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const int capRings = std::max(segments / 4, 2);
    const float reach = std::max(height * 0.5f - radius, 0.0f);  // centre to a cap's centre
    const float total = 2 * (reach + radius);
    MeshWriter w;
    int rows = 0;
    // The upper half sweeps phi from 0 to 90 degrees and the lower from 90 to 180, so the equator
    // row is written twice, at +reach and -reach. The quads between those two rows form the
    // straight wall; with reach 0 they collapse and are dropped.
    for (int half = 0; half < 2; ++half) {
        const float offset = half == 0 ? reach : -reach;
        for (int r = 0; r <= capRings; ++r) {
            const float phi =
                (static_cast<float>(half) + static_cast<float>(r) / static_cast<float>(capRings)) *
                0.5f * kPi;
            for (int s = 0; s <= segments; ++s) {
                const float u = static_cast<float>(s) / static_cast<float>(segments);
                const float theta = u * 2 * kPi;
                const glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi),
                                  std::sin(phi) * std::sin(theta));
                const glm::vec3 p = n * radius + glm::vec3(0, offset, 0);
                // v follows the actual height rather than the row number, so the texture is not
                // squeezed into the caps. With total 2, the top (y = 1) gets v = 1 and the upper
                // cap's edge (y = 0.5) gets 0.75.
                w.vertex(p, n, {u, p.y / total + 0.5f});
            }
            ++rows;
        }
    }
    gridQuads(w, 0, rows, segments + 1);
    return w.build();
}

std::shared_ptr<Mesh> MeshBuilder::wedge(glm::vec3 size) {
    // x and z are halved but y is not: the wedge stands on y = 0 and rises to its full height at
    // +z.
    const glm::vec3 h = glm::abs(size) * glm::vec3(0.5f, 1.0f, 0.5f);
    MeshWriter w;
    w.flatQuad({-h.x, 0, -h.z}, {h.x, 0, -h.z}, {h.x, 0, h.z}, {-h.x, 0, h.z}, {0, -1, 0});
    w.flatQuad({-h.x, 0, h.z}, {h.x, 0, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 0, 1});
    // The slope runs along (0, h.y, 2 * h.z), and this normal is perpendicular to it. A wedge 1
    // high and 2 deep has slope (0, 1, 2) and normal (0, 2, -1): 2 - 2 = 0.
    w.flatQuad({-h.x, 0, -h.z}, {h.x, 0, -h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z},
               {0, 2 * h.z, -h.y});
    for (float s : {-1.0f, 1.0f}) {
        const glm::vec3 n(s, 0, 0);
        w.triangle(w.vertex({s * h.x, 0, -h.z}, n, {0, 0}), w.vertex({s * h.x, 0, h.z}, n, {1, 0}),
                   w.vertex({s * h.x, h.y, h.z}, n, {1, 1}));
    }
    return w.build();
}

std::shared_ptr<Mesh> MeshBuilder::quarterPipe(float width, float radius, int segments) {
    MeshWriter w;
    // The smallest radius keeps the divisions by radius in writeQuarterPipe away from zero.
    writeQuarterPipe(w, std::abs(width), std::max(std::abs(radius), 1e-3f), std::max(segments, 2));
    return w.build();
}

std::shared_ptr<Mesh> MeshBuilder::halfPipe(float length, float radius, float flat, int segments) {
    length = std::abs(length);
    flat = std::abs(flat);
    MeshWriter side;
    // One side is built once and then placed twice; the pipe's length is the quarter pipe's width,
    // which the turn below lays along z.
    writeQuarterPipe(side, length, std::max(std::abs(radius), 1e-3f), std::max(segments, 2));
    MeshWriter w;
    // A quarter pipe rises along +z; turned a quarter about y it rises along +x (or -x).
    for (float s : {1.0f, -1.0f}) {
        // translate comes first in code but acts last on a vertex: the side is turned about its
        // own lower edge, then pushed out. With flat 4 and radius 3, the +x side covers x from 2
        // to 5.
        glm::mat4 m = glm::translate(glm::mat4(1.0f), {s * flat * 0.5f, 0, 0});
        m = glm::rotate(m, s * 0.5f * kPi, {0, 1, 0});
        w.append(side, m);
    }
    const float hx = flat * 0.5f, hz = length * 0.5f;
    // With no flat part the two curves meet at x = 0 and no floor is needed. Otherwise it is
    // written twice, facing up and down, because a single quad would be culled from one side.
    if (flat > 0) {
        w.flatQuad({-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}, {0, 1, 0});
        w.flatQuad({-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}, {0, -1, 0});
    }
    return w.build();
}

std::shared_ptr<Mesh> MeshBuilder::torus(float majorRadius, float minorRadius, int segments,
                                         int sides) {
    segments = std::max(segments, 3);
    sides = std::max(sides, 3);
    MeshWriter w;
    for (int i = 0; i <= segments; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec3 dir(std::cos(u * 2 * kPi), 0, std::sin(u * 2 * kPi));
        // dir points from the ring's middle to the tube's centre, and n circles around that centre
        // in the plane of dir and y. At phi 0 with radii 2 and 0.5 the vertex lies 2.5 out. Both
        // directions repeat their first vertices to close the texture seam.
        for (int j = 0; j <= sides; ++j) {
            const float v = static_cast<float>(j) / static_cast<float>(sides);
            const float phi = v * 2 * kPi;
            const glm::vec3 n = std::cos(phi) * dir + std::sin(phi) * glm::vec3(0, 1, 0);
            w.vertex(dir * majorRadius + n * minorRadius, n, {u, v});
        }
    }
    gridQuads(w, 0, segments + 1, sides + 1);
    return w.build();
}

std::shared_ptr<Mesh> MeshBuilder::loop(float radius, float width, float thickness, int segments) {
    segments = std::max(segments, 8);
    radius = std::max(std::abs(radius), 1e-3f);
    thickness = std::abs(thickness);
    const float hx = std::abs(width) * 0.5f;
    MeshWriter w;
    // Circle centre (0, radius, 0); angle 0 is the bottom, rising as z grows.
    const auto inward = [](float a) { return glm::vec3(0, std::cos(a), -std::sin(a)); };
    // inward points at the centre, so stepping back along it by r lands on the circle. Angle 0
    // with r = radius gives y = 0, and 90 degrees gives y = radius, z = r.
    const auto onCircle = [&](float a, float r) { return glm::vec3(0, radius, 0) - inward(a) * r; };
    struct Band {
        float r;
        float normalSign;  // +1 faces the centre (the riding face), -1 faces out
    };
    // The outer band lies thickness further out, so its bottom is at y = -thickness. With
    // thickness 0 both bands coincide but face opposite ways, which keeps the loop visible from
    // either side.
    for (const Band band : {Band{radius, 1.0f}, Band{radius + thickness, -1.0f}}) {
        std::vector<std::uint32_t> row;
        for (int i = 0; i <= segments; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(segments);
            const float a = u * 2 * kPi;
            const glm::vec3 n = inward(a) * band.normalSign;
            row.push_back(w.vertex(onCircle(a, band.r) + glm::vec3(-hx, 0, 0), n, {0, u}));
            row.push_back(w.vertex(onCircle(a, band.r) + glm::vec3(hx, 0, 0), n, {1, u}));
        }
        for (int i = 0; i < segments; ++i) {
            // Each step pushed its -x vertex and then its +x one, so the next step starts at k +
            // 2. Taking k + 3 before k + 2 keeps the corners in order round the quad.
            const auto k = static_cast<std::size_t>(i) * 2;
            w.quad(row[k], row[k + 1], row[k + 3], row[k + 2]);
        }
    }
    // The rims join the two bands; with no thickness they would have no area.
    if (thickness > 0) {
        for (float s : {-1.0f, 1.0f}) {
            const glm::vec3 n(s, 0, 0);
            for (int i = 0; i < segments; ++i) {
                const float a0 = static_cast<float>(i) / static_cast<float>(segments) * 2 * kPi;
                const float a1 = static_cast<float>(i + 1) / static_cast<float>(segments) * 2 * kPi;
                const glm::vec3 x(s * hx, 0, 0);
                w.quad(w.vertex(onCircle(a0, radius) + x, n, {0, 0}),
                       w.vertex(onCircle(a1, radius) + x, n, {1, 0}),
                       w.vertex(onCircle(a1, radius + thickness) + x, n, {1, 1}),
                       w.vertex(onCircle(a0, radius + thickness) + x, n, {0, 1}));
            }
        }
    }
    return w.build();
}

std::shared_ptr<Mesh> MeshBuilder::roundedBox(glm::vec3 size, float radius, int segments) {
    const glm::vec3 h = glm::abs(size) * 0.5f;
    // Half the shortest side is the most a corner can take: size (2, 1, 4) with radius 0.8 gets
    // 0.5.
    radius = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    // A radius of zero would make p - q below a zero vector on the flat parts, which cannot be
    // normalised.
    if (radius <= 1e-5f) return box(size);
    segments = std::max(segments, 1);
    const glm::vec3 inner = h - glm::vec3(radius);
    MeshWriter w;
    // Grid coordinates along one face axis: fine steps over each rounded band, one across the
    // flat middle.
    const auto coords = [&](float half, float in) {
        // With half 1, in 0.8 and 2 segments this gives -1, -0.9, -0.8, 0.8, 0.9, 1. When the
        // radius takes up the whole half, the middle two are equal and their quads collapse.
        std::vector<float> c;
        for (int k = 0; k <= segments; ++k) {
            c.push_back(-half + (half - in) * static_cast<float>(k) / static_cast<float>(segments));
        }
        for (int k = 0; k <= segments; ++k) {
            c.push_back(in + (half - in) * static_cast<float>(k) / static_cast<float>(segments));
        }
        return c;
    };
    for (int axis = 0; axis < 3; ++axis) {
        for (float s : {1.0f, -1.0f}) {
            const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
            const std::vector<float> cu = coords(h[ua], inner[ua]);
            const std::vector<float> cv = coords(h[va], inner[va]);
            std::vector<std::uint32_t> ids;
            for (float v : cv) {
                for (float u : cu) {
                    glm::vec3 p(0.0f);
                    p[axis] = s * h[axis];
                    p[ua] = u;
                    p[va] = v;
                    // q is the nearest point of the inner box, and the surface lies radius away
                    // from it. For half size 1 and radius 0.2, p = (1, 0.9, 0) gives q = (0.8,
                    // 0.8, 0) and moves to about (0.98, 0.89, 0). On the flat middle p stays where
                    // it is. Faces meet without gaps because they compute their common edge from
                    // the same p.
                    const glm::vec3 q = glm::clamp(p, -inner, inner);
                    const glm::vec3 n = glm::normalize(p - q);
                    const glm::vec2 uv(u / (2 * h[ua]) + 0.5f, v / (2 * h[va]) + 0.5f);
                    ids.push_back(w.vertex(q + n * radius, n, uv));
                }
            }
            const int columns = static_cast<int>(cu.size());
            // Each face is a separate grid starting at its own first vertex.
            gridQuads(w, ids.front(), static_cast<int>(cv.size()), columns);
        }
    }
    return w.build();
}

namespace {
// The slot holds only a weak reference, so the mesh is freed with its last user and the next call
// builds another, with a new id. `made` has to stay a strong pointer until it is returned, as the
// slot would not keep it alive.
template <class Make>
std::shared_ptr<const Mesh> cached(std::weak_ptr<const Mesh>& slot, Make make) {
    if (auto existing = slot.lock()) return existing;
    std::shared_ptr<const Mesh> made = make();
    slot = made;
    return made;
}
}  // namespace

std::shared_ptr<const Mesh> MeshBuilder::sharedQuad() {
    // Each shared shape needs a static slot of its own; a common one would hand back whichever
    // shape was made first.
    static std::weak_ptr<const Mesh> slot;
    return cached(slot, [] { return quad(); });
}

std::shared_ptr<const Mesh> MeshBuilder::sharedBox() {
    static std::weak_ptr<const Mesh> slot;
    return cached(slot, [] { return box(); });
}

std::shared_ptr<const Mesh> MeshBuilder::sharedSphere() {
    static std::weak_ptr<const Mesh> slot;
    return cached(slot, [] { return sphere(); });
}

std::shared_ptr<const Mesh> MeshBuilder::sharedCylinder() {
    static std::weak_ptr<const Mesh> slot;
    return cached(slot, [] { return cylinder(); });
}

}  // namespace lr
