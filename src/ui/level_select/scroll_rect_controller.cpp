/*
 * Moves a horizontal scroll view to a position from 0 to 1, at once or by easing, and reports its
 * movement. An easing lasts as long as scrollTargetPosition is set; reaching it, a drag or a
 * direct jump clears it. After each frame's updates the content's place is compared with the last
 * one noted, which raises the moved event or, at rest, the arrived event. ScrollLayer answers the
 * former by copying the content's pose.
 */
#include "ui/level_select/scroll_rect_controller.h"

#include "engine/scene/time.h"

namespace orb {
namespace {

// At 60 frames a second, each frame covers a tenth of the way that is left.
constexpr float kEaseRate = 6;
constexpr float kCloseEnough = 0.01f;
constexpr float kLeastMove = 1e-5f;

}  // namespace

void ScrollRectController::ScrollHorizontalTo(float to) {
    // Otherwise the easing would pull the view away again.
    scrollTargetPosition.reset();
    scrollRect().SetNormalizedPosition(to);
}

float ScrollRectController::GetScrollPositionForChild(const RectTransform& childRect, bool closestVisible) const {
    const RectTransform& content = *scrollRect().content;
    const float scale = content.Object().LocalScale().x;
    const float view = Transform().Size().x;
    const float range = scale * content.Size().x - view;
    // Content that fits the view cannot scroll, and the range is a divisor below.
    if (range <= 0) return 0;
    // Uses the local position, so the child must lie directly in the content.
    const float centre = scale * (childRect.Object().LocalPosition().x + childRect.LocalRect().Center().x);
    const float rightEdge = centre + scale * childRect.Size().x / 2;
    // With a view of 1000 and content of 4000, a child 600 wide centred at 2500 gives 2000 / 3000
    // when centred and 1800 / 3000 when only its right edge has to be in view.
    return Clamp01((closestVisible ? rightEdge - view : centre - view / 2) / range);
}

void ScrollRectController::ScrollHorizontalToChild(const RectTransform& childRect, bool closestVisible) {
    ScrollHorizontalTo(GetScrollPositionForChild(childRect, closestVisible));
}

void ScrollRectController::ScrollHorizontalLerpToChild(const RectTransform& childRect, bool closestVisible) {
    // The easing stops just short of its target, which on a long scroll would leave the child cut off.
    const float wanted = GetScrollPositionForChild(childRect, closestVisible);
    // From 0.2 to a wanted 0.5 the target is 0.51, so the easing ends just past 0.5.
    scrollTargetPosition = wanted + std::copysign(kCloseEnough, wanted - scrollRect().NormalizedPosition());
}

const std::array<Vector3, 4>& ScrollRectController::GetCorners(bool recalculate) {
    if (recalculate || !worldCorners) worldCorners = Transform().WorldCorners();
    return *worldCorners;
}

bool ScrollRectController::IsItemVisible(const RectTransform& item) {
    const auto& view = GetCorners(false);
    const Rect rect = item.WorldRect();
    // Touching an edge counts as visible, and height is ignored.
    return rect.min.x <= view.back().x && rect.Max().x >= view.front().x;
}

void ScrollRectController::OnDragBegin(const PointerEvent& /*event*/) {
    scrollTargetPosition.reset();
}

void ScrollRectController::EaseToTarget() {
    const float position =
        Lerp(scrollRect().NormalizedPosition(), *scrollTargetPosition, Clamp01(Time::Delta() * kEaseRate));
    scrollRect().SetNormalizedPosition(position);
    if (std::abs(position - *scrollTargetPosition) < kCloseEnough) scrollTargetPosition.reset();
}

void ScrollRectController::OnAfterFrame() {
    if (scrollTargetPosition) EaseToTarget();
    const Vector3 position = scrollRect().content->Object().Position();
    isScrolling = distance(position, contentPosition) >= kLeastMove;
    if (isScrolling) {
        wasScrolling = true;
        // Noted only on a move, so a drift too slow for one frame adds up until it counts.
        contentPosition = position;
        FireScrollMovedEvent();
    } else if (!scrollRect().IsDragging() && std::exchange(wasScrolling, false)) {
        FireScrollArrivedEvent();
    }
}

void ScrollLayer::Follow() {
    const SceneObject& content = scrollContent->Object();
    if (Transform().SizeDelta() != scrollContent->SizeDelta()) Transform().SetSizeDelta(scrollContent->SizeDelta());
    Object().SetLocalPosition(content.LocalPosition()).SetLocalScale(content.LocalScale());
}

}  // namespace orb
