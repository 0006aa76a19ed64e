/*
 * Turns an arena's number into its sky and materials. The constructor picks one row of colours,
 * uses it for the sky, floor, trim, walls, pipes and ramps, and gives the other materials fixed
 * colours. A surface pattern is a function from a texture coordinate to an amount of ink, built
 * from Edge, Fold and Rim. Painted blends a ground and an ink colour by that amount.
 */
#include "content/courses/arena/arena_look.h"

#include <glm/common.hpp>

#include "engine/render/texture.h"

namespace orb {
namespace {

struct Palette {
    uint32_t floor, floorShade, trim, wall;
    uint32_t zenith, horizon, nadir, cloudLight, cloudShade, sun;
    float stars = 0;
};

// Rows are filled in the order of Palette's fields and picked by arena number less one, so their
// order decides which arena gets which colours. A row that ends at `sun` has no stars.
constexpr Palette kPalettes[kArenaCount] = {
    {0xfff6e0, 0xefdfbc, 0x2dbb5a, 0x63d27f, 0x2173ed, 0xc7ebff, 0x2980e6, 0xffffff, 0x94baf7, 0xfff5cc},  // Meadow
    {0xf6fff6, 0xcdeed8, 0x0aa6a6, 0x3cc9bb, 0x0a9ad6, 0xd2fff0, 0x08b0b8, 0xffffff, 0x8adcd8, 0xffffe0},  // Lagoon
    {0xfff3f6, 0xf4d3df, 0xc23aa8, 0xdd74c6, 0x7a86f2, 0xffe0ee, 0xa88ae8, 0xfff8fb, 0xe6b0e0, 0xfff0e0},  // Blossom
    {0xf7ece4, 0xddc9c4, 0x4a46b8, 0x7670d8, 0x4a4aa8, 0xffbc8a, 0x7a4a9a, 0xffdcb0, 0xc8749a, 0xffe6a0},  // Sunset
    {0xe3f4cf, 0xc2dfa6, 0x1d7a52, 0x3f9c6c, 0x3d9aa8, 0xeaf7d8, 0x3a8a78, 0xfbfff0, 0x9cc8b0, 0xfffbd0},  // Grove
    {0xece2ff, 0xcdbcf2, 0x7a35dd, 0x9c68ee, 0x33208a, 0xe8a2e6, 0x40248c, 0xf4c8f4, 0x8a5ac8, 0xffe4f4, 0.4f},  // Dusk
    {0xc4c9d4, 0xa6adbd, 0x7cc422, 0x5d6780, 0x323c58, 0xb4c0d0, 0x2c3650, 0xd8dee8, 0x606c88, 0xf0f4ff},     // Storm
    {0x6a7cb8, 0x5868a2, 0x2ff0b4, 0x38b8a8, 0x071238, 0x1f8a8c, 0x06183a, 0x5cc4b8, 0x16406a, 0xe0fff4, 1},  // Aurora
    {0x5e5488, 0x4c4372, 0xff5fd0, 0x9a6ae0, 0x070420, 0x56288a, 0x0a0626, 0x8a5ac8, 0x24144e, 0xfff0ff, 1},  // Orbit
};

using Pattern = std::function<float(Vector2 uv)>;

/// 0 on one side of `edge` and 1 on the other, without jaggies.
float Edge(float edge, float value, float softness = 0.02f) {
    return glm::smoothstep(edge - softness, edge + softness, value);
}

/// From 0 in the middle of each unit to 1 at its ends.
float Fold(float value) {
    return std::abs(Repeat(value, 1) - 0.5f) * 2;
}

// The greater fold is 1 along the border of each unit square and 0 at its centre, so an Edge close
// to 1 over it draws a grid of lines.
float Rim(Vector2 uv) {
    return std::max(Fold(uv.x), Fold(uv.y));
}

float Tiles(Vector2 uv) {
    const Vector2 at = uv * 4.0f;
    const bool isDark = (static_cast<int>(at.x) + static_cast<int>(at.y)) % 2 != 0;
    return std::max(isDark ? 0.75f : 0, 1.3f * Edge(0.955f, Rim(at)));
}

// The inner fold shifts the bands by 0.7 of their spacing at the sides and by nothing in the
// middle, which bends them into a V.
float Chevrons(Vector2 uv) {
    return Edge(0.62f, Fold(uv.y * 2 + Fold(uv.x) * 0.7f));
}

float Diagonals(Vector2 uv) {
    return Edge(0.5f, Fold(uv.x + uv.y));
}

// The axes are turned by 45 degrees to make diamonds. A step of 1 in uv changes both by 4, a whole
// number, so the pattern meets itself where the texture repeats.
float TreadPlate(Vector2 uv) {
    return Edge(0.84f, Rim(Vector2(uv.x + uv.y, uv.x - uv.y) * 4.0f), 0.04f);
}

float Staves(Vector2 uv) {
    return Edge(0.72f, Fold(uv.x * 12), 0.08f);
}

// The strongest of three wins: a broad faint streak, a thinner one beside it, and a fine grid at
// full strength.
float Streaks(Vector2 uv) {
    const float slant = uv.x + uv.y;
    return std::max({Edge(0.86f, Fold(slant * 2)) * 0.6f, Edge(0.95f, Fold(slant * 2 + 0.2f)) * 0.8f,
                     Edge(0.975f, Rim(uv * 2.0f), 0.01f)});
}

// Each coordinate is pushed by a fold of the other, so the grid lines zigzag.
float Cracks(Vector2 uv) {
    const Vector2 at = uv * 3.0f;
    return Edge(0.93f, Rim({at.x + Fold(at.y * 2) * 0.18f, at.y + Fold(at.x) * 0.3f}));
}

float Boards(Vector2 uv) {
    return std::max(Edge(0.8f, Rim(uv)), 0.7f * Edge(0.9f, Fold(uv.x * 3), 0.04f));
}

MaterialPtr Plain(const Color& color, float gloss = 0) {
    return MakeMaterial({.color = color, .gloss = gloss});
}

MaterialPtr Painted(const Color& ground, const Color& ink, Pattern pattern, float gloss = 0) {
    constexpr int kSize = 256;
    // Holds its own copies of the colours and the pattern, so it can still run after Painted has
    // returned.
    const auto paint = [=] {
        return Bitmap::Generate(kSize, kSize, [&](Vector2 uv) { return Lerp(ground, ink, pattern(uv)); });
    };
    return MakeMaterial({.texture = std::make_shared<Texture>(kSize, kSize, paint, kSurfaceTexture), .gloss = gloss});
}

std::shared_ptr<const SkyMaterial> SkyOf(const Palette& palette, int arena) {
    return std::make_shared<SkyMaterial>(SkyMaterial{.zenith = Color::Hex(palette.zenith),
                                                     .horizon = Color::Hex(palette.horizon),
                                                     .nadir = Color::Hex(palette.nadir),
                                                     .sun = Color::Hex(palette.sun),
                                                     .sunAzimuth = arena % 2 != 0 ? 24.0f : -24.0f,
                                                     .sunGlow = 1 - 0.7f * palette.stars,
                                                     .cloudLight = Color::Hex(palette.cloudLight),
                                                     .cloudShade = Color::Hex(palette.cloudShade),
                                                     .cloudTurn = 40.0f * arena,
                                                     .stars = palette.stars});
}

}  // namespace

ArenaLook::ArenaLook(int arena) {
    constexpr auto Hex = [](uint32_t rgb) { return Color::Hex(rgb); };
    // `arena` must be from 1 to kArenaCount for the row to exist.
    const Palette& palette = kPalettes[arena - 1];
    const Color edge = Hex(palette.trim);
    sky = SkyOf(palette, arena);
    floor = Painted(Hex(palette.floor), Hex(palette.floorShade), Tiles);
    trim = Plain(edge);
    underside = Plain(Lerp(edge, Hex(palette.nadir), 0.45f));
    // Half ink at most, so the border stops midway between the wall's colour and the trim's.
    wall = Painted(Hex(palette.wall), edge, [](Vector2 uv) { return 0.5f * Edge(0.86f, Rim(uv), 0.06f); });
    pipe = Painted(
        edge, kWhite, [](Vector2 uv) { return Edge(0.8f, Fold(uv.y * 2), 0.01f); }, 0.6f);
    ramp = Painted(edge, kWhite, Chevrons);

    ice = Painted(Hex(0xa5e2ff), kWhite, Streaks, 0.5f);
    iceTrim = Plain(Hex(0x62bdf5));
    mover = Painted(Hex(0xffd530), Hex(0xf2b211), TreadPlate);
    drum = Painted(Hex(0xffd530), Hex(0x4a4d68), Staves);
    moverTrim = Plain(Hex(0x3b3f5c));
    belt = Painted(Hex(0xffd530), Hex(0x4a4d68), Chevrons);
    hazard = Plain(Hex(0xf5362c), 0.7f);
    hazardStripes = Painted(Hex(0xf5362c), Hex(0xff9a2b), Diagonals);
    fragile = Painted(Hex(0xff9a4d), Hex(0x9c3a18), Cracks);
    wood = Painted(Hex(0xdba666), Hex(0x9a6633), Boards);
    spring = Painted(Hex(0xffd530), Hex(0x3b3f5c), [](Vector2 uv) { return Edge(0.6f, Fold(uv.y * 3), 0.04f); });
    steel = Plain(Hex(0x77809e), 0.6f);
    gold = Plain(Hex(0xffc21a), 0.8f);
    green = Plain(Hex(0x2fe06f), 0.5f);
}

}  // namespace orb
