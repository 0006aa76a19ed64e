/*
 * Turns the "roads" table into collectible roads: a list of items, painted icons, and a surface
 * and a pipe material per row. The table is read on first use and then lives until the program
 * ends, and the painters lean on that, since they hold references to its looks. Registration hands
 * over makers of materials rather than finished ones.
 */
#include "content/meta/collections/registration.h"
#include "content/meta/collections/road_patterns.h"
#include "content/meta/collections/table.h"
#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace orb::collections {
namespace {

struct RoadLook {
    RoadPattern pattern;
    Palette palette;
    Color pipe;

    // Wrapping lets callers go past one tile: the icon passes a v of up to about 3, while the
    // pattern still sees 0 to 1.
    Color At(Vector2 uv) const { return pattern({Repeat(uv.x, 1), Repeat(uv.y, 1)}, palette); }
};

RoadLook ReadRoad(const Row& row) {
    return {
        RoadPatternNamed(row.at("pattern").get<std::string>()), {ColorsOf(row.at("colors"))}, ColorOf(row.at("pipe"))};
}

const Table<RoadLook>& RoadTable() {
    static const Table<RoadLook> table("roads", ReadRoad);
    return table;
}

// The texture's closure copies `paint`, but `paint` itself refers to a look, so a look must
// outlive its textures.
TexturePtr Tile(int size, const std::function<Color(Vector2)>& paint) {
    return std::make_shared<Texture>(
        size, size, [=] { return Bitmap::Generate(size, size, paint); }, kSurfaceTexture);
}

MaterialPtr MakeRoad(const RoadLook& road) {
    return MakeMaterial({.texture = Tile(256, [&road](Vector2 uv) { return road.At(uv); })});
}

/// Pale hoops let the eye judge its speed along a pipe.
MaterialPtr MakePipe(const RoadLook& road) {
    const auto hoops = [&road](Vector2 uv) { return Lerp(road.pipe, kWhite, 0.35f * Below(ToWhole(uv.y * 2), 0.12f)); };
    return MakeMaterial({.texture = Tile(64, hoops), .gloss = 0.5f});
}

/// The road running into the distance.
Color IconAt(const RoadLook& road, Vector2 point) {
    // Depth grows from 1 / 1.75 = 0.57 at the bottom to 1 / 0.65 = 1.54 at the top. The road's
    // half width of 0.54 therefore fills the bottom edge and shrinks to 0.54 / 2.69 = 0.2 at the
    // top.
    const float depth = 1 / (1.75f - point.y * 1.1f);
    const float across = (point.x - 0.5f) * depth * 1.75f;
    const Color sky = Lerp(Color::Hex(0xbfe4ff), Color::Hex(0x58a8f5), point.y);
    const Color edged = Lerp(sky, road.pipe, Below(std::abs(across), 0.62f, 0.012f));
    return Lerp(edged, road.At({across + 0.5f, depth * 2}), Below(std::abs(across), 0.54f, 0.012f))
        .WithAlpha(TileCover(point));
}

}  // namespace

const std::vector<Item>& Roads() {
    return RoadTable().items;
}

Sprite RoadIcon(int id) {
    return PaintedIcon(RoadAddress(id),
                       [&road = RoadTable().looks.at(id)](Vector2 point) { return IconAt(road, point); });
}

void RegisterRoads() {
    for (int id = 0; id < std::ssize(Roads()); ++id) {
        const RoadLook& road = RoadTable().looks[id];
        Assets::Register<Material>(RoadAddress(id), [&road] { return MakeRoad(road); });
        Assets::Register<Material>(PipeAddress(id), [&road] { return MakePipe(road); });
    }
}

}  // namespace orb::collections
