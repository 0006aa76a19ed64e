/*
 * Supplies the repeatable randomness and colour blending behind the patterns; equal inputs give
 * equal results.
 */
#include "content/meta/collections/paint.h"

#include <glm/common.hpp>

namespace orb::collections {

Color Palette::Gradient(float t) const {
    const float place = Clamp01(t) * (Count() - 1);
    // With three colours, t = 0.75 gives place 1.5, halfway from c[1] to c[2]. At t = 1 the second
    // index wraps, but with weight 0.
    return Lerp((*this)[Floor(place)], (*this)[Floor(place) + 1], place - Floor(place));
}

float Hash(int x, int y, int z) {
    uint32_t bits = x * 0x8da6b343u + y * 0xd8163841u + z * 0xcb1ab31fu + 0x9e3779b9u;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    bits = (bits ^ bits >> 12) * 0x297a2d39u;
    // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
    return static_cast<float>(bits >> 8) / (1 << 24);
}

float Noise(const Vector3& point) {
    const int x = Floor(point.x), y = Floor(point.y), z = Floor(point.z);
    const Vector3 t = glm::smoothstep(0.0f, 1.0f, point - Vector3(x, y, z));
    const auto row = [&](int dy, int dz) { return Lerp(Hash(x, y + dy, z + dz), Hash(x + 1, y + dy, z + dz), t.x); };
    return Lerp(Lerp(row(0, 0), row(1, 0), t.y), Lerp(row(0, 1), row(1, 1), t.y), t.z);
}

float Clouds(const Vector3& point) {
    return 0.7f * Noise(point + 7.3f) + 0.3f * Noise(point * 2.6f);
}

}  // namespace orb::collections
