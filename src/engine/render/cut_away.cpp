#include "engine/render/cut_away.h"

#include <algorithm>

namespace orb {
namespace {

/// The disc's radius over the target's own on the picture. The cut thins out across the target's outline and ends
/// just beyond it, so that a floor or a rim just before the target is left whole.
constexpr float kDiscScale = 1.3f;
/// A couple of pixels more keep a far target from closing its lattice into a dot.
constexpr float kDiscPadding = 2;

Vector4 ToClip(const View& view, const Vector3& point) {
    return view.worldToClip * Vector4(point, 1);
}

float WindowDepth(const View& view, float depth) {
    const Vector4 clip = view.projection * Vector4(0, 0, depth, 1);
    return clip.z / clip.w * 0.5f + 0.5f;
}

}  // namespace

std::optional<CutAway> CutAway::Of(const View& view) {
    if (!view.keepVisible) return std::nullopt;
    const Sphere& target = *view.keepVisible;
    const float nearest = view.DepthOf(target.center) - target.radius;
    const Vector4 clip = ToClip(view, target.center);
    if (nearest <= 0 || clip.w <= 0) return std::nullopt;

    const Vector2 center = (Vector2(clip) / clip.w * 0.5f + 0.5f) * view.size;
    const float radius = target.radius * view.PixelsPerUnitAt(target.center) * kDiscScale + kDiscPadding;
    return CutAway{center, radius, nearest, WindowDepth(view, nearest)};
}

bool CutAway::MayCut(const Bounds& box, const View& view) const {
    Vector2 least(INFINITY), most(-INFINITY);
    bool nearer = false;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vector3 point = box.center + sign * box.Extents();
        nearer |= view.DepthOf(point) < nearestDepth;
        const Vector4 clip = ToClip(view, point);
        // A corner level with the eye or behind it is nearer than the target, and could put the box anywhere.
        if (clip.w <= 1e-4f) return true;
        const Vector2 pixel = (Vector2(clip) / clip.w * 0.5f + 0.5f) * view.size;
        least = glm::min(least, pixel);
        most = glm::max(most, pixel);
    }
    const Vector2 closest = glm::clamp(center, least, most);
    return nearer && length(closest - center) < radius;
}

}  // namespace orb
