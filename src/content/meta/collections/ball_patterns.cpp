/*
 * Computes the colour of a ball from a unit direction and a palette, with no texture or stored
 * state but a few point sets built on first use. BallPatternNamed finds a painter by its table
 * name, and WithTrim then lays the upgrade trim over whatever colour that painter gave. The
 * painters share a few helpers: Longitude and Latitude for bands, CellAt for patches round
 * scattered points, and Face for pictures. Most edges come from Below, whose result between 0 and
 * 1 serves as a Lerp weight.
 */
#include "content/meta/collections/ball_patterns.h"

#include <glm/common.hpp>

namespace orb::collections {
namespace {

using Direction = const Vector3&;
using Colors = const Palette&;

/// Once round the upright axis, 0 to 1.
float Longitude(Direction d) {
    // The jump from 1 back to 0 lies at x = 0 on the -z side. Patterns multiply this by a number
    // that gives whole repeats, or a seam would show there.
    return std::atan2(d.x, d.z) / (2 * kPi) + 0.5f;
}

/// From the foot (0) to the top (1).
float Latitude(Direction d) {
    // The clamp keeps rounding from pushing the argument past 1, where acos gives NaN.
    return std::acos(std::clamp(-d.y, -1.0f, 1.0f)) / kPi;
}

/// Tipped, so that bands about the upright axis are seen to turn as the ball rolls.
Vector3 Tipped(Direction d) {
    static const Quaternion kTip = Euler(28, 0, 24);
    return kTip * d;
}

/// `Count` points spread evenly over the sphere.
template <int Count>
const std::vector<Vector3>& Spread() {
    static const std::vector<Vector3> points = [] {
        constexpr float kGoldenAngle = 2.39996f;
        std::vector<Vector3> spread;
        for (int i = 0; i < Count; ++i) {
            // Equal steps in y cut a sphere into rings of equal area, which is what makes the
            // spread even. The half step keeps points off the poles: with 24 points the first has
            // y = 1 - 1/24, about 0.958.
            const float y = 1 - 2 * (i + 0.5f) / Count;
            const float radius = std::sqrt(1 - y * y);
            spread.push_back({radius * std::cos(i * kGoldenAngle), y, radius * std::sin(i * kGoldenAngle)});
        }
        return spread;
    }();
    return points;
}

/// The twelve corners of an icosahedron, then the middles of its twenty faces.
const std::vector<Vector3>& PanelCenters() {
    static const std::vector<Vector3> points = [] {
        constexpr float kPhi = 1.618034f;
        std::vector<Vector3> centers;
        const auto addTurns = [&](float a, float b) {
            // Four signs times three cyclic turns of the coordinates give twelve points a call, so
            // the two calls and the eight cube corners below make 32. The icosahedron's corners
            // must stay first, as Football tells the two kinds apart by index < 12.
            for (const Vector2& sign : {Vector2{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
                const Vector2 p = Normalized(Vector2(a, b) * sign);
                centers.insert(centers.end(), {{0, p.x, p.y}, {p.x, p.y, 0}, {p.y, 0, p.x}});
            }
        };
        addTurns(1, kPhi);
        addTurns(kPhi, 1 / kPhi);
        for (int i = 0; i < 8; ++i) centers.push_back(Normalized(Vector3(i & 1, i >> 1 & 1, i >> 2) - 0.5f));
        return centers;
    }();
    return points;
}

/// The patch round the nearest of some points.
struct Cell {
    int index = 0;
    Vector3 center;
    float fromCenter = 0;
    // How much further the second nearest point is than the nearest, so 0 on the border between
    // two patches. It grows about twice as fast as the true distance from that border.
    float fromEdge = 0;

    /// The place within it as seen from outside, y up.
    Vector2 Flatten(Direction d) const {
        // The slight lean of the up vector keeps the cross product from vanishing when the centre
        // is straight up or down. For a centre at the front, (0, 0, -1), right comes out close to
        // +x.
        const Vector3 right = Normalized(cross(center, kUp + kRight * 0.01f));
        return {dot(d, right), dot(d, cross(right, center))};
    }
};

// Needs unit vectors and at least one centre, since it ranks by dot product and turns that into a
// straight-line distance with sqrt(2 - 2 * dot). Dots of 0.98 and 0.92 give distances 0.2 and 0.4,
// so fromCenter and fromEdge are both 0.2.
Cell CellAt(Direction d, const std::vector<Vector3>& centers) {
    int nearest = 0;
    float best = -1, second = -1;
    for (int i = 0; i < std::ssize(centers); ++i) {
        const float closeness = dot(d, centers[i]);
        // This must run before `best` changes: when a closer point turns up, the old best becomes
        // the second.
        second = std::max(second, std::min(best, closeness));
        if (closeness > best) nearest = i;
        best = std::max(best, closeness);
    }
    const float fromCenter = std::sqrt(std::max(2 - 2 * best, 0.0f));
    return {nearest, centers[nearest], fromCenter, std::sqrt(std::max(2 - 2 * second, 0.0f)) - fromCenter};
}

/// One of the colours after the first.
Color Accent(Colors c, int index) {
    // With four colours, index 5 gives 1 + 5 % 3 = 3. The max avoids a modulo by zero for a single
    // colour, where c[1] wraps to c[0].
    return c[1 + index % std::max(c.Count() - 1, 1)];
}

float InDisc(Vector2 p, Vector2 center, float radius) {
    return Below(distance(p, center), radius);
}

/// For pictures, which a ball carries on its front and on its back.
Vector2 Face(Direction d) {
    // Dropping z gives the front and the back the same picture, so seen from behind it is mirrored
    // left to right.
    return {d.x, d.y};
}

// Bands and panels

Color Panels(Direction d, Colors c, float twist) {
    const float place = Repeat(Longitude(d) + Latitude(d) * twist, 1) * 6;
    // The sine is the radius of the circle at this latitude. Scaling by it keeps the seams equally
    // wide as the panels narrow towards the poles.
    const float fromSeam = ToWhole(place) * std::sin(Latitude(d) * kPi);
    return Lerp(Accent(c, Floor(place)), c[0], Below(fromSeam, 0.06f));
}

Color Swirl(Direction d, Colors c) {
    return Panels(Tipped(d), c, 0.45f);
}
Color Beach(Direction d, Colors c) {
    // With its arguments swapped, Below tests for "over": this is 1 where |y| passes 0.95, which
    // caps both poles.
    return Lerp(Panels(Tipped(d), c, 0), c[0], Below(0.95f, std::abs(Tipped(d).y), 0.004f));
}

Color Bands(float place, Colors c) {
    // Softens the start of each band by fading from the one before: place 3.0 is still c[2], 3.04
    // is halfway and 3.08 is fully c[3]. In band 0 the index -1 wraps to the last colour.
    return Lerp(c[Floor(place)], c[Floor(place) - 1], Below(place - Floor(place), 0.04f, 0.04f));
}

Color Stripes(Direction d, Colors c) {
    // Just under 8, so that the very top, where Latitude is 1, stays in band 7 and does not start
    // another.
    return Bands(Latitude(Tipped(d)) * 7.99f, c);
}
Color Spiral(Direction d, Colors c) {
    // One turn adds as many bands as there are colours, so the spiral meets itself in the same
    // colour.
    return Bands(Latitude(Tipped(d)) * 6 + Longitude(Tipped(d)) * c.Count(), c);
}
Color Zigzag(Direction d, Colors c) {
    // The sine flattens the teeth towards the poles, where all longitudes meet. Waves does the
    // same.
    return Bands(Latitude(d) * 7 + ToWhole(Longitude(d) * 10) * 1.4f * std::sin(Latitude(d) * kPi), c);
}
Color Waves(Direction d, Colors c) {
    return Bands(Latitude(d) * 9 + std::sin(Longitude(d) * 12 * kPi) * 0.4f * std::sin(Latitude(d) * kPi), c);
}
Color Giant(Direction d, Colors c) {
    return c.Gradient(2 * ToWhole(Tipped(d).y * 1.7f + Clouds(d * 3.0f) * 0.4f));
}

Color Melon(Direction d, Colors c) {
    const Vector3 t = Tipped(d);
    return Lerp(c[0], c[1], Below(ToWhole(Longitude(t) * 10 + Noise(d * 9.0f) * 0.3f), 0.22f, 0.04f));
}

Color Tiger(Direction d, Colors c) {
    const float stripe = ToWhole(Tipped(d).x * 3.2f + Clouds(d * 2.4f) * 1.1f);
    // The limit itself is noise, so the stripes swell and taper along their length.
    return Lerp(Lerp(c[0], c[2], Clamp01(-d.y)), c[1], Below(stripe, Noise(d * 3.0f) * 0.34f, 0.03f));
}

Color Chequer(Direction d, Colors c) {
    const Vector3 t = Tipped(d);
    const float sign = std::sin(Longitude(t) * 10 * kPi) * std::sin(Latitude(t) * 6 * kPi);
    return Lerp(c[0], c[1], Below(sign, 0, 0.05f));
}

Color Mirrors(Direction d, Colors c) {
    // Twice as many tiles round as up, because the equator is twice as long as the way from pole
    // to pole; tiles there are square.
    const Vector2 place(Longitude(d) * 22, Latitude(d) * 11);
    const Color tile = c.Gradient(Hash(Floor(place.x), Floor(place.y)));
    return Shaded(tile, 1 - 0.6f * Below(std::min(ToWhole(place.x), ToWhole(place.y)), 0.06f, 0.03f));
}

Color Web(Direction d, Colors c) {
    const float spoke = (std::atan2(d.x, d.y) / kPi + 1) * 5;
    // The added term peaks midway between two spokes, so a ring is reached nearer the centre there
    // and the threads sag inwards. The next line divides by 2.9 to get back to radians, comparable
    // with the distance from a spoke.
    const float ring = std::acos(std::min(std::abs(d.z), 1.0f)) * 2.9f + ToWhole(spoke) * (1 - ToWhole(spoke)) * 0.9f;
    return Lerp(c[0], c[1], Below(std::min(ToWhole(spoke) * 0.6f * length(Face(d)), ToWhole(ring) / 2.9f), 0.022f));
}

// Sports

Color Football(Direction d, Colors c) {
    const Cell cell = CellAt(Tipped(d), PanelCenters());
    // The comparison serves as an index: the twelve pentagons take c[1] and the other panels c[0].
    return Lerp(c[cell.index < 12], c[2], Below(cell.fromEdge, 0.025f));
}

/// The distance from the seam that winds round a tennis ball.
float FromSeam(Direction d) {
    const Vector3 t = Tipped(d);
    return std::abs(t.y - 1.05f * (t.x * t.x - t.z * t.z));
}

Color Tennis(Direction d, Colors c) {
    return Lerp(Shaded(c[0], 0.94f + 0.1f * Noise(d * 60.0f)), c[1], Below(FromSeam(d), 0.09f, 0.02f));
}

Color Baseball(Direction d, Colors c) {
    const float stitch =
        Below(ToWhole(Longitude(Tipped(d)) * 44 + FromSeam(d) * 4), 0.2f, 0.08f) * Below(FromSeam(d), 0.14f);
    return Lerp(c[0], c[1], std::max(stitch, Below(FromSeam(d), 0.02f)));
}

Color Basketball(Direction d, Colors c) {
    const Vector3 t = Tipped(d);
    const float line = std::min({std::abs(t.x), std::abs(t.y), std::abs(std::abs(t.x) - 0.55f - 0.25f * t.z * t.z)});
    return Lerp(Shaded(c[0], 0.94f + 0.1f * Noise(d * 50.0f)), c[1], Below(line, 0.03f));
}

Color Eight(Direction d, Colors c) {
    const Vector2 p = Face(d);
    const float loops =
        std::min(std::abs(distance(p, {0, 0.14f}) - 0.115f), std::abs(distance(p, {0, -0.13f}) - 0.145f));
    return Lerp(c[0], c[1], InDisc(p, {0, 0}, 0.48f) * (1 - Below(loops, 0.042f)));
}

Color Golf(Direction d, Colors c) {
    const Cell cell = CellAt(d, Spread<110>());
    // The second colour is strongest on the upper side of a dimple and fades towards the lower
    // side, which makes it look hollow.
    return Lerp(c[0], c[1], Below(cell.fromCenter, 0.125f) * Clamp01(0.55f + cell.Flatten(d).y * 4));
}

// Scattered things

Color Dots(Direction d, Colors c) {
    const Cell cell = CellAt(d, Spread<24>());
    return Lerp(c[0], Accent(c, cell.index), Below(cell.fromCenter, 0.22f));
}

Color Stars(Direction d, Colors c) {
    const Cell cell = CellAt(d, Spread<16>());
    const Vector2 p = cell.Flatten(d);
    // Folds the angle into half a point of the star, 0 to 36 degrees, so a single straight edge
    // draws all ten. That edge lies 0.14 / sin(0.42), about 0.34, from the middle at a tip and
    // about 0.16 in a notch.
    const float turn = ToWhole(std::atan2(p.x, p.y) * 5 / (2 * kPi)) * 2 * kPi / 5;
    return Lerp(c[0], Accent(c, cell.index), Below(length(p) * std::sin(turn + 0.42f), 0.14f, 0.008f));
}

Color Hearts(Direction d, Colors c) {
    const Cell cell = CellAt(d, Spread<16>());
    const Vector2 p = cell.Flatten(d);
    // Subtracting the root of |x| pushes a disc upwards away from the middle line, which leaves a
    // cleft at the top and a point at the foot.
    const Vector2 lobe(p.x, (p.y + 0.06f) * 1.2f - 0.42f * std::sqrt(std::abs(p.x)) + 0.04f);
    return Lerp(c[0], Accent(c, cell.index), Below(length(lobe), 0.25f));
}

Color Leopard(Direction d, Colors c) {
    const float reach = CellAt(d, Spread<36>()).fromCenter + (Noise(d * 9.0f) - 0.5f) * 0.12f;
    return Lerp(Lerp(c[0], c[1], Below(reach, 0.2f)), c[2], Below(reach, 0.11f));
}

Color Craters(Direction d, Colors c) {
    const Cell cell = CellAt(d, Spread<24>());
    const float radius = 0.08f + 0.2f * Hash(cell.index);
    const Color ground = Lerp(c[0], c[1], Clouds(d * 3.0f) * 0.4f);
    return Lerp(ground, Shaded(c[1], 0.95f - cell.Flatten(d).y * 0.9f), Below(cell.fromCenter, radius));
}

Color Sprinkles(Direction d, Colors c) {
    const Cell cell = CellAt(d, Spread<60>());
    // Half a turn is enough, since a sprinkle looks the same turned by 180 degrees.
    const Vector3 p = Euler(0, 0, 180 * Hash(cell.index)) * Vector3(cell.Flatten(d), 0);
    // The distance to a short line reaching 0.07 either way, which gives a bar with round ends.
    const float sprinkle = Below(std::hypot(std::max(std::abs(p.x) - 0.07f, 0.0f), p.y), 0.035f);
    const Color icing = Lerp(c[1], c[2 + cell.index % std::max(c.Count() - 2, 1)], sprinkle);
    return Lerp(icing, c[0], Below(d.y + 0.08f * std::sin(Longitude(d) * 16 * kPi), -0.4f));
}

Color Facets(Direction d, Colors c) {
    const Cell cell = CellAt(d, Spread<36>());
    return Lerp(c.Gradient(Hash(cell.index) * 0.8f + cell.Flatten(d).x * 0.6f), kWhite,
                0.7f * Below(cell.fromEdge, 0.018f));
}

Color Honeycomb(Direction d, Colors c) {
    const Cell cell = CellAt(Tipped(d), PanelCenters());
    return Lerp(Lerp(c[0], c[2], Clamp01(cell.fromEdge * 2)), c[1], Below(cell.fromEdge, 0.06f));
}

// Nature

Color Cracks(Direction d, Colors c) {
    // Noise bends the borders by shifting the direction before the lookup. It has to be normalized
    // again, because CellAt's distances hold for unit vectors.
    const float edge = CellAt(Normalized(d + Vector3(0.2f) * (Noise(d * 5.0f) - 0.5f)), Spread<24>()).fromEdge;
    return c.Gradient(1 - edge * 6);
}

Color Marble(Direction d, Colors c) {
    return c.Gradient(2 * ToWhole(d.x * 0.7f + d.y * 0.5f + Clouds(d * 1.8f) * 1.9f));
}
Color Camouflage(Direction d, Colors c) {
    return Bands(Clouds(d * 2.6f) * 8, c);
}

Color Planet(Direction d, Colors c) {
    const Color ground = Lerp(c[1], c[0], Below(Clouds(d * 2.3f), 0.52f, 0.006f));
    return Lerp(ground, c[2], Below(0.9f, std::abs(d.y) + 0.1f * Noise(d * 8.0f)));
}

Color Galaxy(Direction d, Colors c) {
    const Cell cell = CellAt(d, Spread<60>());
    // The random shift moves each star by up to 0.07 on either axis, and the abs folds its four
    // quarters into one. The sum of roots below then gives thin arms along the axes.
    const Vector2 p = glm::abs(cell.Flatten(d) + 0.14f * (Vector2(Hash(cell.index, 1), Hash(cell.index, 2)) - 0.5f));
    const float star = Below(std::sqrt(p.x) + std::sqrt(p.y), 0.14f + 0.22f * Hash(cell.index), 0.04f);
    return Lerp(c.Gradient(Clouds(d * 2.2f) * 2 - 0.55f), kWhite, star);
}

// Faces

Color Eye(Direction d, Colors c) {
    const Vector2 p = Face(d);
    const Color white =
        Lerp(c[0], c[2], Below(ToWhole(Clouds(d * 3.0f) * 3), 0.035f, 0.02f) * Clamp01(length(p) * 2 - 1.1f));
    // The noise is read from the direction of `p` alone, so it runs as streaks from the pupil
    // outwards.
    const Color iris = Shaded(c[1], 1.35f - length(p) * 1.3f + 0.2f * Noise(Vector3(Normalized(p) * 9.0f, 0)));
    return Lerp(Lerp(white, iris, InDisc(p, {0, 0}, 0.52f)), Color::Hex(0x14122b), InDisc(p, {0, 0}, 0.23f));
}

Color Smile(Direction d, Colors c) {
    // Taking |x| means one eye, one cheek and half a mouth draw both sides. Panda and Pumpkin do
    // the same.
    const Vector2 p(std::abs(d.x), d.y);
    const float eyes = InDisc(p * Vector2(1, 0.6f), {0.27f, 0.14f}, 0.1f);
    const float mouth = InDisc(p, {0, -0.08f}, 0.46f) * Below(p.y, -0.14f);
    return Lerp(Lerp(c[0], c[2], Below(distance(p, {0.6f, -0.05f}), 0.1f, 0.08f)), c[1], std::max(eyes, mouth));
}

Color Panda(Direction d, Colors c) {
    const Vector2 p(std::abs(d.x), d.y);
    const float dark = std::max({InDisc({p.x + p.y * 0.3f, p.y * 0.85f}, {0.36f, 0.06f}, 0.19f),
                                 InDisc(p * Vector2(0.7f, 1), {0, -0.24f}, 0.08f), InDisc(p, {0.66f, 0.72f}, 0.3f)});
    const Color fur = Lerp(c[0], c[2], Below(distance(p, {0.55f, -0.3f}), 0.1f, 0.06f));
    return Lerp(Lerp(fur, c[1], dark), kWhite, InDisc(p, {0.3f, 0.11f}, 0.06f));
}

Color Pumpkin(Direction d, Colors c) {
    const Vector2 p(std::abs(d.x), d.y);
    const float eyes = Below(std::abs(p.x - 0.32f) * 1.6f + p.y, 0.44f) * Below(0.1f, p.y);
    // The grin follows a parabola with a tooth wave added. Its half thickness, 0.15 - 0.4x²,
    // reaches zero near x = 0.61 and so closes the corners.
    const float grin =
        Below(std::abs(p.y + 0.42f - 0.7f * p.x * p.x + 0.2f * (ToWhole(p.x * 4) - 0.25f)), 0.15f - 0.4f * p.x * p.x);
    const Color skin = Shaded(c[0], 0.72f + 0.4f * std::sqrt(ToWhole(Longitude(d) * 12)));
    return Lerp(Lerp(skin, c[1], std::max(eyes, grin)), c[2], Below(0.95f, d.y, 0.005f));
}

Color Ladybird(Direction d, Colors c) {
    const Vector3 mirrored(std::abs(d.x), d.y, d.z);
    const float spots = Below(CellAt(mirrored, Spread<16>()).fromCenter, 0.2f);
    const Color shell = Lerp(c[0], c[1], std::max({spots, Below(mirrored.x, 0.025f), Below(0.66f, d.y)}));
    return Lerp(shell, kWhite, InDisc(Face(mirrored), {0.22f, 0.8f}, 0.07f));
}

// Keys are the "pattern" values of the ball table. Named scans from the front, so the order does
// not matter but a repeated name would hide the later entry.
constexpr std::pair<std::string_view, BallPattern> kPatterns[] = {
    {"baseball", Baseball},
    {"basketball", Basketball},
    {"beach", Beach},
    {"camouflage", Camouflage},
    {"chequer", Chequer},
    {"cracks", Cracks},
    {"craters", Craters},
    {"dots", Dots},
    {"eight", Eight},
    {"eye", Eye},
    {"facets", Facets},
    {"football", Football},
    {"galaxy", Galaxy},
    {"giant", Giant},
    {"golf", Golf},
    {"hearts", Hearts},
    {"honeycomb", Honeycomb},
    {"ladybird", Ladybird},
    {"leopard", Leopard},
    {"marble", Marble},
    {"melon", Melon},
    {"mirrors", Mirrors},
    {"panda", Panda},
    {"planet", Planet},
    {"pumpkin", Pumpkin},
    {"smile", Smile},
    {"spiral", Spiral},
    {"sprinkles", Sprinkles},
    {"stars", Stars},
    {"stripes", Stripes},
    {"swirl", Swirl},
    {"tennis", Tennis},
    {"tiger", Tiger},
    {"waves", Waves},
    {"web", Web},
    {"zigzag", Zigzag},
};

}  // namespace

BallPattern BallPatternNamed(std::string_view name) {
    return Named(kPatterns, name);
}

Color WithTrim(Color color, const Vector3& direction, int look) {
    if (look == 0) return color;
    const Color metal = look == 1 ? Color::Hex(0xe6eefc) : Color::Hex(0xffc83a);
    const float side = std::abs(direction.x);
    // The angle in radians from a hoop that circles the x axis on each side. Its centre lies where
    // |x| is sin(0.82), about 0.73, so the hubs, which start at 0.74, tuck under it.
    const float hoop = std::abs(std::asin(std::min(side, 1.0f)) - 0.82f);
    const float halfWidth = 0.06f + 0.02f * look;

    if (look >= 2) color = Lerp(color, Shaded(metal, 0.85f + 0.15f * std::sin(side * 60)), Below(0.74f, side));
    // The dark rim is wider than the hoop by 0.025 and must be laid first, so that just its border
    // shows.
    color = Lerp(color, Shaded(metal, 0.4f), Below(hoop, halfWidth + 0.025f));
    color = Lerp(color, Shaded(metal, 1.1f - 0.4f * Square(hoop / halfWidth)), Below(hoop, halfWidth));
    if (look < 3) return color;

    constexpr Color kJewels[] = {Color::Hex(0xff2d6f), Color::Hex(0x21d3ff), Color::Hex(0x35ec7c)};
    // Runs from 0 to 9 round the hoop with a jewel at each whole number. Numbers 0 and 9 are the
    // same place and both pick colour 0, so the ring of three colours closes.
    const float round = (std::atan2(direction.y, direction.z) / kPi + 1) * 4.5f;
    // The factor 0.48 turns steps of `round` into length along the hoop: 2π / 9 times the hoop's
    // radius, cos(0.82). Adding the two distances, not taking their hypotenuse, gives diamond
    // shapes.
    const float fromJewel = ToWhole(round) * 0.48f + hoop;
    const Color jewel = Lerp(kJewels[Floor(round + 0.5f) % 3], kWhite, Below(fromJewel, 0.04f, 0.03f));
    return Lerp(Lerp(color, kWhite, Below(fromJewel, 0.2f)), jewel, Below(fromJewel, 0.17f));
}

}  // namespace orb::collections
