#include "engine/ui/scroll_view.h"

#include <utility>

#include "engine/scene/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"

namespace orb {
namespace {

// Rates at which a difference dies away, per second.
constexpr float kFriction = 2.6f;
constexpr float kBrakingPastEnd = 30;
constexpr float kSpringBack = 12;
constexpr float kVelocityTracking = 25;

// In lengths of the view, or those per second.
constexpr float kRestDistance = 0.0005f;
constexpr float kRestSpeed = 0.015f;
constexpr float kCatchSpeed = 0.3f;  ///< A touch on content that moves faster only stops it.
constexpr float kWheelStep = 0.12f;
constexpr float kFurthestPull = 0.3f;

/// How far the content follows a finger that pulls it `pull` past its end.
float RubberBand(float pull, float limit) {
    return limit > 0 ? pull * limit / (2 * limit + std::abs(pull)) : 0;
}

}  // namespace

ScrollView& ScrollView::AddTo(SceneObject& object, UiAxis axis) {
    const Vector2 start = axis == kVertical ? PointOf(Alignment::Top) : PointOf(Alignment::Left);
    const Vector2 across = axis == kVertical ? Vector2(0.5f, 0) : Vector2(0, 0.5f);
    RectTransform::Of(object);
    object.GetOrAdd<RectMask>();
    auto& view = object.Add<ScrollView>();
    view.axis = axis;
    view.content = RectTransform::Of(AddUiChild(object, "Content"));
    view.content->SetAnchors(start - across, start + across).SetPivot(start).SetSizeDelta({0, 0});
    return view;
}

float ScrollView::NormalizedPosition() const {
    const Travel travel = GetTravel();
    return travel.start == travel.end ? 0 : (Offset() - travel.start) / (travel.end - travel.start);
}

void ScrollView::SetNormalizedPosition(float position) {
    UpdateLayouts();
    const Travel travel = GetTravel();
    SetOffset(Lerp(travel.start, travel.end, position));
    StopMovement();
}

void ScrollView::OnEnable() {
    StopMovement();
    isDragging_ = false;
    awaitsLayout_ = true;
}

void ScrollView::OnFrame() {
    // Until the content has been measured, any position may seem to be past its end.
    if (std::exchange(awaitsLayout_, false)) UpdateLayouts();
    if (!isDragging_) Coast(Time::UnscaledDelta());
}

bool ScrollView::OnGrab(const PointerEvent&) {
    return std::abs(std::exchange(velocity_, 0)) > kCatchSpeed * ViewLength();
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    PointerEvent atPress = event;
    atPress.position = event.pressPosition;
    grabOffset_ = Offset() - atPress.PositionIn(Object())[axis];
    isDragging_ = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float wanted = event.PositionIn(Object())[axis] + grabOffset_;
    const float allowed = GetTravel().Clamp(wanted);
    const float offset = allowed + RubberBand(wanted - allowed, kFurthestPull * ViewLength());
    // The finger moved in real time, which a slow machine's long frame does not cut short.
    if (const float seconds = Time::RealDelta(); seconds > 0) {
        velocity_ = Lerp((offset - Offset()) / seconds, velocity_, std::exp(-kVelocityTracking * seconds));
    }
    SetOffset(offset);
}

void ScrollView::OnWheel(float notches) {
    const float towardsStart = axis == kVertical ? -1 : 1;
    SetOffset(GetTravel().Clamp(Offset() + towardsStart * notches * kWheelStep * ViewLength()));
    StopMovement();
}

ScrollView::Travel ScrollView::GetTravel() const {
    const Rect view = Transform().LocalRect();
    const float scale = content->Object().LocalScale()[axis];
    const float length = std::max(content->Size()[axis] * scale, view.size[axis]);
    const float lowEndsMeet = view.min[axis] + length * content->Pivot()[axis];
    const float highEndsMeet = lowEndsMeet - (length - view.size[axis]);
    return axis == kHorizontal ? Travel{lowEndsMeet, highEndsMeet} : Travel{highEndsMeet, lowEndsMeet};
}

void ScrollView::SetOffset(float offset) {
    Vector3 position = content->Object().LocalPosition();
    if (std::exchange(position[axis], offset) != offset) content->Object().SetLocalPosition(position);
}

// The way is that of the speed dying away over the whole frame, not the speed at its start held for all of it, so
// that a slow machine's long frames carry a flick no further than short ones.
void ScrollView::Coast(float seconds) {
    const float slowing = std::exp(-kFriction * seconds);
    const float moved = Offset() + velocity_ * (1 - slowing) / kFriction;
    const float allowed = GetTravel().Clamp(moved);
    const float excess = (moved - allowed) * std::exp(-kSpringBack * seconds);
    velocity_ *= excess == 0 ? slowing : std::exp(-kBrakingPastEnd * seconds);
    if (std::abs(velocity_) < kRestSpeed * ViewLength()) StopMovement();
    SetOffset(std::abs(excess) < kRestDistance * ViewLength() ? allowed : allowed + excess);
}

}  // namespace orb
