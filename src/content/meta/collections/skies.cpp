/*
 * Reads the "skies" table into sky materials, registers them as ready values, and paints an icon
 * for each. The icon is a flat imitation made from the same fields as the sky, layered from back
 * to front: air, stars, sun, clouds. A later layer hides an earlier one, so their order matters.
 */
#include "content/meta/collections/paint.h"
#include "content/meta/collections/registration.h"
#include "content/meta/collections/table.h"
#include "engine/assets/assets.h"
#include "engine/render/sky.h"

namespace orb::collections {
namespace {

SkyMaterial ReadSky(const Row& row) {
    SkyMaterial sky;
    const Palette air{ColorsOf(row.at("air"))};
    const Palette clouds{ColorsOf(row.at("clouds"))};
    sky.zenith = air[0];
    sky.horizon = air[1];
    sky.nadir = air[2];
    sky.cloudLight = clouds[0];
    sky.cloudShade = clouds[1];
    sky.cloudTurn = row.value("turn", 0.0f);
    sky.sun = ColorOf(row.at("sun"));
    sky.sunSize = row.value("sunSize", sky.sunSize);
    sky.sunElevation = row.value("sunElevation", sky.sunElevation);
    sky.sunAzimuth = row.value("sunAzimuth", sky.sunAzimuth);
    sky.stars = row.value("stars", 0.0f);
    // Stars dim the sun's glow: none leave it at 1, a full 1 brings it to 0.4.
    sky.sunGlow = 1 - 0.6f * sky.stars;

    // The road takes a hint of the sky's colour, but stays bright enough to be read by night.
    const Color hint = Lerp(sky.cloudLight, sky.horizon, 0.5f);
    sky.ambientAbove = Lerp(sky.ambientAbove, Shaded(hint, 0.72f), 0.3f);
    sky.ambientBelow = Lerp(sky.ambientBelow, sky.cloudShade, 0.3f);
    return sky;
}

const Table<SkyMaterial>& SkyTable() {
    static const Table<SkyMaterial> table("skies", ReadSky);
    return table;
}

Color IconAt(const SkyMaterial& sky, Vector2 point) {
    Color color = Lerp(sky.horizon, sky.zenith, Clamp01((point.y - 0.3f) * 1.6f));

    const Vector2 grid = point * 7.0f;
    const int x = Floor(grid.x), y = Floor(grid.y);
    // One star stands in each cell of the grid. Only the point's own cell is looked at, so the
    // star keeps off the cell's borders, where it would be cut.
    const Vector2 star = Vector2(x, y) + 0.2f + 0.6f * Vector2(Hash(x, y, 1), Hash(x, y, 2));
    color = Lerp(color, kWhite, sky.stars * Below(distance(grid, star), 0.09f * Hash(x, y), 0.03f));

    // An azimuth of 20 and an elevation of 10 put the sun at (0.75, 0.67).
    const float fromSun = distance(point, {0.5f + sky.sunAzimuth / 80, 0.42f + sky.sunElevation / 40});
    const float radius = 0.06f * std::sqrt(sky.sunSize) * 1.3f;
    color = Lerp(color, sky.sun,
                 std::max(Below(fromSun, radius, 0.006f), 0.5f * sky.sunGlow * Square(Clamp01(1 - fromSun * 2.6f))));

    // The banks go from far to near, each lower and drawn over the last. A puff's crest is where
    // `puff` is 0 and its foot where it is half: the first bank spans 0.3 to 0.38 in height, the
    // last 0.05 to 0.17.
    for (int bank = 0; bank < 3; ++bank) {
        const float puff = ToWhole(point.x * (4.5f - bank) + 0.37f * bank + sky.cloudTurn / 100);
        const float top = 0.3f - 0.125f * bank + (0.08f + 0.02f * bank) * std::sqrt(1 - 4 * puff * puff);
        color = Lerp(color, Lerp(sky.cloudLight, sky.cloudShade, Clamp01((top - point.y) * 5 + 0.3f - 0.15f * bank)),
                     Below(point.y, top, 0.007f));
    }
    return color.WithAlpha(TileCover(point));
}

}  // namespace

const std::vector<Item>& Skies() {
    return SkyTable().items;
}

Sprite SkyIcon(int id) {
    return PaintedIcon(SkyAddress(id), [&sky = SkyTable().looks.at(id)](Vector2 point) { return IconAt(sky, point); });
}

void RegisterSkies() {
    for (int id = 0; id < std::ssize(Skies()); ++id) Assets::RegisterValue(SkyAddress(id), SkyTable().looks[id]);
}

}  // namespace orb::collections
