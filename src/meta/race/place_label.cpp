#include "meta/race/place_label.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/time.h"
#include "engine/ui/graphic.h"

namespace orb {
namespace {

constexpr float kGap = 2;          ///< Pixels kept between two labels.
constexpr float kMostRise = 1.6f;  ///< In label heights; further up, a label no longer reads as its racer's.
constexpr int kMostNudges = 6;
constexpr float kRiseRate = 16;  ///< Shares of the way closed in a second.
constexpr float kFadePerSecond = 8;

struct Placement {
    PlaceLabel* label;
    float depth;
    Rect rect;  ///< On the screen, where it stands when nothing is in its way.
    float pixelsPerUnit;
};

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.Max().x + kGap && b.min.x < a.Max().x + kGap && a.min.y < b.Max().y + kGap &&
           b.min.y < a.Max().y + kGap;
}

/// How far up a rect has to go to clear all the placed ones, in pixels, if it can.
std::optional<float> RiseToClear(Rect rect, std::span<const Rect> placed) {
    const float start = rect.min.y;
    for (int nudge = 0; nudge <= kMostNudges; ++nudge) {
        const auto blocker = std::ranges::find_if(placed, [&](const Rect& other) { return Overlap(rect, other); });
        if (blocker == placed.end()) return rect.min.y - start;
        rect.min.y = blocker->Max().y + kGap;
        if (rect.min.y - start > kMostRise * rect.size.y) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

void PlaceLabel::FloatOver(const Vector3& ball, const SceneObject& camera) {
    anchor_ = ball + kUp;
    Ease(Time::Delta());
    Object().SetPosition(anchor_ + camera.Up() * rise_).SetRotation(camera.Rotation());
}

void PlaceLabel::Ease(float seconds) {
    rise_ = Lerp(rise_, targetRise_, 1 - std::exp(-kRiseRate * seconds));
    if (fade) fade->alpha = MoveTowards(fade->alpha, crowded_ ? 0 : 1, kFadePerSecond * seconds);
}

void PlaceLabel::Spread(std::span<PlaceLabel* const> labels, const SceneCamera& camera) {
    const SceneObject& eye = camera.Object();
    std::vector<Placement> placements;
    for (PlaceLabel* label : labels) {
        if (!label->Object().IsActive()) continue;
        const Vector3 center = camera.WorldToScreenPoint(label->anchor_);
        if (center.z <= 0) continue;
        const Vector3 corner = camera.WorldToScreenPoint(label->anchor_ + eye.Right() * (label->size.x / 2) +
                                                         eye.Up() * (label->size.y / 2));
        const Vector2 half = glm::abs(Vector2(corner) - Vector2(center));
        const float pixelsPerUnit = 2 * half.y / label->size.y;
        Rect rect{Vector2(center) - half, half * 2.0f};
        if (label->crown && label->crown->IsActive()) rect.size.y += label->crownHeight * pixelsPerUnit;
        placements.push_back({label, label->isPlayer ? 0 : center.z, rect, pixelsPerUnit});
    }
    // The player's own comes first, so that nothing ever stands in its way.
    std::ranges::sort(placements, {}, &Placement::depth);

    std::vector<Rect> placed;
    for (const Placement& placement : placements) {
        const std::optional<float> rise = RiseToClear(placement.rect, placed);
        PlaceLabel& label = *placement.label;
        label.crowded_ = !rise;
        if (!rise) continue;
        label.targetRise_ = *rise / placement.pixelsPerUnit;
        placed.push_back({placement.rect.min + Vector2(0, *rise), placement.rect.size});
    }
}

}  // namespace orb
