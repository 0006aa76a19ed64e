/*
 * Scatters puffs in space around an eye at the origin, sorts them from far to near and projects
 * each one onto the cloud map as a textured quad. The quads share one puff texture, painted here.
 * The sorted order is kept across the returned lists, since nearer puffs have to cover farther
 * ones.
 */
#include "engine/render/cloud_map.h"

#include "engine/core/random.h"

namespace orb {
namespace {

// Lengths are in heights of the eye above the clouds.
constexpr float kSeaRadius = 9;
constexpr int kSeaClouds = 230;
constexpr int kHorizonClouds = 46;
constexpr float kHorizonDistance = 12;
constexpr int kPuffsPerCloud = 44;
constexpr int kPuffPixels = 64;

struct Puff {
    Vector3 centre;
    float radius;
    float light;
};

/// A ball of vapour lit from above, which thins out underneath so that it melts into its neighbours.
Color PuffAt(Vector2 uv) {
    const Vector2 point = uv * 2.0f - 1.0f;
    const float angle = std::atan2(point.y, point.x);
    // The rim bulges between 0.86 and 0.99 of the half width, so the puff has faded out before the
    // edge of its quad.
    const float edge = 0.86f + 0.1f * std::abs(std::sin(angle * 4 + 1)) + 0.03f * std::abs(std::sin(angle * 9));
    const float softness = Lerp(0.95f, 0.2f, InverseLerp(-0.3f, 0.8f, point.y));
    const float light = Lerp(0.55f, 1.0f, glm::smoothstep(-0.8f, 0.75f, point.y - point.x * 0.3f));
    return {light, 1, 0, 1 - glm::smoothstep(edge - softness, edge, length(point))};
}

/// A heap: big puffs piled in the middle, small ones round the skirt.
void AddCloud(std::vector<Puff>& puffs, Random& random, const Vector3& base, float radius, float height) {
    for (int i = 0; i < kPuffsPerCloud; ++i) {
        // The root spreads puffs evenly over the disc; without it they would crowd at the centre.
        const float outward = std::sqrt(random.Value());
        const Vector3 side = AngleAxis(random.Range(0.0f, 360.0f), kUp) * kForward;
        const float rise = (1 - outward * outward) * random.Range(0.35f, 1.0f);
        const float size = radius * Lerp(0.5f, 0.26f, outward) * random.Range(0.7f, 1.15f);
        puffs.push_back({base + side * outward * radius + kUp * rise * height, size, Lerp(0.68f, 1.25f, rise)});
    }
}

std::vector<Puff> ScatterPuffs() {
    // The fixed seed gives the same sky each time. Each draw moves the sequence on, so an added
    // one changes the clouds after it.
    Random random(7);
    std::vector<Puff> puffs;
    const auto below = [](float bearing, float distance) { return Euler(0, bearing, 0) * kForward * distance + kDown; };
    for (int i = 0; i < kSeaClouds; ++i) {
        // The turns of a sunflower's seeds spread them evenly; far ones are fewer and larger.
        const float distance = kSeaRadius * std::pow((i + 0.5f) / kSeaClouds, 0.72f);
        const float radius = random.Range(0.13f, 0.27f) * (1 + distance * 0.4f);
        // The jitter shrinks with distance, from about 23 degrees either way at 0.1 to 1.5 at 9,
        // which keeps the sideways shift small everywhere.
        const float bearing = i * 137.5f + random.Range(-14.0f, 14.0f) / (0.5f + distance);
        AddCloud(puffs, random, below(bearing, distance), radius, radius * 0.55f);
    }
    for (int i = 0; i < kHorizonClouds; ++i) {
        const float radius = random.Range(0.8f, 1.5f);
        // Each cloud stays in its own slot of 360 / 46, about 7.8 degrees, so chance leaves no
        // wide gap in the ring.
        const float bearing = (i + random.Value()) * 360 / kHorizonClouds;
        AddCloud(puffs, random, below(bearing, kHorizonDistance), radius, radius * random.Range(0.5f, 1.35f));
    }
    return puffs;
}

void AddToMap(DrawList& list, const DrawStyle& style, const Puff& puff) {
    const Vector3 direction = Normalized(puff.centre);
    // Projecting from the zenith scales a direction by 1 / (1 - y), and small sizes around it by
    // the same factor. Straight down lands on the centre, and the horizon, y = 0, at 1 / 1.24,
    // about 0.81.
    const float magnification = 1 / (1 - direction.y) / kCloudMapReach;
    const Vector2 centre = Vector2(direction.x, direction.z) * magnification;
    const Vector2 up = Normalized(centre) * puff.radius / length(puff.centre) * magnification;
    const Vector2 right(up.y, -up.x);
    const auto corner = [&](float u, float v) {
        return DrawVertex{Vector3(centre + right * (u * 2 - 1) + up * (v * 2 - 1), 0), {u, v}, ToColor32({puff.light})};
    };
    list.AddQuad(style, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

}  // namespace

std::vector<DrawList> DrawClouds(int parts) {
    std::vector<Puff> puffs = ScatterPuffs();
    std::ranges::sort(puffs, {}, [](const Puff& puff) { return -length(puff.centre); });
    const DrawStyle style{
        .texture = std::make_shared<Texture>(Bitmap::Generate(kPuffPixels, kPuffPixels, PuffAt), kSpriteTexture)};
    std::vector<DrawList> lists(std::max(parts, 1));
    // Gives each list an unbroken run: with 12144 puffs and 4 lists, the first 3036 go to list 0.
    for (size_t i = 0; i < puffs.size(); ++i) AddToMap(lists[i * lists.size() / puffs.size()], style, puffs[i]);
    return lists;
}

}  // namespace orb
