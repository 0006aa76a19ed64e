/*
 * Computes the colour of a point on a square road tile from uv and a palette, and finds such a
 * painter by name. The layouts build on a few helpers: Blocks and Cells divide the tile and hand a
 * shade and a joint distance to Slab, TwoTone makes stripes, and FromSpot places motifs. Distances
 * are divided back into tile units before they meet kJoint or kSoft, so joints stay equally wide
 * whatever the number of blocks.
 */
#include "content/meta/collections/road_patterns.h"

namespace orb::collections {
namespace {

using Colors = const Palette&;

constexpr float kSoft = 0.004f;
constexpr float kJoint = 0.008f;

/// Lumps that repeat with the tile, as they are read off a ring in each direction.
float Mottle(Vector2 uv, float across, float along) {
    // A whole turn for each side of the tile, so uv 0 and 1 read the same noise. Larger `across`
    // and `along` make longer rings and therefore more lumps.
    const Vector2 angle = uv * (2 * kPi);
    return Clouds({across * std::cos(angle.x) + along * std::sin(angle.y), across * std::sin(angle.x),
                   along * std::cos(angle.y)});
}

Color Slab(Colors c, float shade, float fromJoint) {
    return Lerp(Lerp(c[0], c[1], shade), c[2], Below(fromJoint, kJoint, kSoft));
}

/// Blocks in rows, each row shifted against the last by `stagger` of a block.
Color Blocks(Vector2 uv, Colors c, int columns, int rows, float stagger) {
    const int row = Floor(uv.y * rows);
    const float x = uv.x * columns + row * stagger;
    // The column wraps before hashing, so a block cut by the tile's side has one shade in both
    // halves. For the rows to meet at the top as well, rows * stagger must be whole: Bricks has 6
    // * 0.5 = 3.
    return Slab(c, Hash(Floor(x) % columns, row), std::min(ToWhole(x) / columns, ToWhole(uv.y * rows) / rows));
}

/// Cells round points on a staggered grid, which are moved by up to `jitter` of a cell.
Color Cells(Vector2 uv, Colors c, float jitter) {
    // Must be even, because odd rows are shifted by half a cell and the shift has to match again
    // at the tile's edge.
    constexpr int kCells = 4;
    const Vector2 p = uv * float{kCells};
    float nearest = 9, second = 9, shade = 0;
    for (int y = Floor(p.y) - 1; y <= Floor(p.y) + 1; ++y) {
        for (int x = Floor(p.x) - 1; x <= Floor(p.x) + 2; ++x) {
            // Cells beyond the edge take the hash of their twin on the opposite side, which makes
            // the jitter and shade repeat.
            const int i = (x + kCells) % kCells, j = (y + kCells) % kCells;
            const float gap = distance(
                p, Vector2(x - 0.5f * (j % 2), y + 0.5f) + jitter * (Vector2(Hash(i, j, 1), Hash(i, j, 2)) - 0.5f));
            // `second` and `shade` are worked out from the old `nearest`, so that one is updated
            // last.
            second = std::min(second, std::max(nearest, gap));
            if (gap < nearest) shade = Hash(i, j);
            nearest = std::min(nearest, gap);
        }
    }
    return Slab(c, shade, (second - nearest) / (2 * kCells));
}

Color TwoTone(Colors c, float place, float repeats) {
    // Each colour fills half of a repeat. The stripes meet at the tile's edge when place * repeats
    // changes by a whole number across it.
    return Lerp(c[0], c[1], Below(ToWhole(place * repeats) / repeats, 0.25f / repeats, kSoft));
}

/// The way from the middle of the nearest of four spots, in a staggered layout.
Vector2 FromSpot(Vector2 uv) {
    // x is folded and never negative, while y keeps its sign, so Stars takes the abs of y alone.
    return {ToWhole(uv.x * 2 + 0.5f * Floor(uv.y * 2)) / 2, (Repeat(uv.y * 2, 1) - 0.5f) / 2};
}

Color Planks(Vector2 uv, Colors c) {
    const int plank = Floor(uv.y * 4);
    const float grain = ToWhole(Mottle({uv.x + plank * 0.3f, uv.y}, 0.4f, 5) * 5);
    return Slab(c, Hash(plank) * 0.6f + grain * 0.8f, ToWhole(uv.y * 4) / 4);
}

Color Parquet(Vector2 uv, Colors c) {
    // Swaps the axes in every other quarter of the tile, so the boards turn by 90 degrees from
    // quarter to quarter.
    const Vector2 p = (Floor(uv.x * 2) + Floor(uv.y * 2)) % 2 == 0 ? uv : Vector2(uv.y, uv.x);
    return Blocks(p, c, 2, 6, 0);
}

Color Chequer(Vector2 uv, Colors c) {
    return Lerp(c[0], c[1], Below(std::sin(uv.x * 4 * kPi) * std::sin(uv.y * 4 * kPi), 0, 0.03f));
}
Color Diamonds(Vector2 uv, Colors c) {
    return Slab(c, (Floor((uv.x + uv.y) * 2) + Floor((uv.x - uv.y) * 2)) & 1,
                std::min(ToWhole((uv.x + uv.y) * 2), ToWhole((uv.x - uv.y) * 2)) / 2);
}
Color Tiles(Vector2 uv, Colors c) {
    return Blocks(uv, c, 4, 4, 0);
}
Color Bricks(Vector2 uv, Colors c) {
    return Blocks(uv, c, 3, 6, 0.5f);
}
Color Hexagons(Vector2 uv, Colors c) {
    return Cells(uv, c, 0);
}
Color Cobbles(Vector2 uv, Colors c) {
    return Cells(uv, c, 0.6f);
}
Color Chevrons(Vector2 uv, Colors c) {
    return TwoTone(c, uv.y + std::abs(uv.x - 0.5f) * 0.7f, 2);
}
Color Candy(Vector2 uv, Colors c) {
    return TwoTone(c, uv.y + uv.x, 2);
}
Color Waves(Vector2 uv, Colors c) {
    return TwoTone(c, uv.y + 0.04f * std::sin(uv.x * 4 * kPi), 3);
}
Color Spots(Vector2 uv, Colors c) {
    return Lerp(c[0], c[1], Below(length(FromSpot(uv)), 0.13f, kSoft));
}
Color Plaid(Vector2 uv, Colors c) {
    return Lerp(TwoTone(c, uv.x, 2), TwoTone(c, uv.y, 2), 0.5f);
}
Color Lawn(Vector2 uv, Colors c) {
    return Lerp(TwoTone(c, uv.y, 1), c[2], Mottle(uv, 9, 9) * 0.35f);
}

Color Stars(Vector2 uv, Colors c) {
    const Vector2 p = FromSpot(uv);
    return Lerp(Chequer(uv, c), c[2], Below(std::sqrt(p.x) + std::sqrt(std::abs(p.y)), 0.36f, 0.015f));
}

Color Scales(Vector2 uv, Colors c) {
    const float row = uv.y * 6;
    const auto reach = [&](int from) { return std::hypot(ToWhole(uv.x * 3 + 0.5f * from) * 2, row - from); };
    // Scales of radius 1 sit in rows shifted by half; a point outside the scale of its own row
    // belongs to the next. At uv.x = 1/6 and row 0.5, reach(0) is about 1.12, so reach(1) = 0.5 is
    // used.
    const float own = reach(Floor(row)) < 1 ? reach(Floor(row)) : reach(Floor(row) + 1);
    return Slab(c, own, std::abs(reach(Floor(row)) - 1) / 6);
}

Color Marble(Vector2 uv, Colors c) {
    return Slab(c, Below(ToWhole(Mottle(uv, 0.8f, 0.8f) * 4), 0.06f, 0.12f),
                std::min(ToWhole(uv.x * 2), ToWhole(uv.y * 2)) / 1.2f);
}

Color Grid(Vector2 uv, Colors c) {
    const float fromLine = std::min(ToWhole(uv.x * 3), ToWhole(uv.y * 3)) / 3;
    // The glow falls from a line to nothing at 1/12 of the tile.
    return Slab(c, Square(Clamp01(1 - fromLine * 12)), fromLine);
}

Color Highway(Vector2 uv, Colors c) {
    // The dash is centred on the tile's edge, from 0.27 before it to 0.27 after, so two
    // neighbouring tiles each draw half.
    const float dash = Below(std::abs(uv.x - 0.5f), 0.025f, kSoft) * Below(ToWhole(uv.y), 0.27f, kSoft);
    return Lerp(Lerp(c[0], c[1], Mottle(uv, 12, 12)), c[2], dash);
}

constexpr std::pair<std::string_view, RoadPattern> kPatterns[] = {
    {"bricks", Bricks},     {"candy", Candy},     {"chequer", Chequer},   {"chevrons", Chevrons}, {"cobbles", Cobbles},
    {"diamonds", Diamonds}, {"grid", Grid},       {"hexagons", Hexagons}, {"highway", Highway},   {"lawn", Lawn},
    {"marble", Marble},     {"parquet", Parquet}, {"plaid", Plaid},       {"planks", Planks},     {"scales", Scales},
    {"spots", Spots},       {"stars", Stars},     {"tiles", Tiles},       {"waves", Waves},
};

}  // namespace

RoadPattern RoadPatternNamed(std::string_view name) {
    return Named(kPatterns, name);
}

}  // namespace orb::collections
