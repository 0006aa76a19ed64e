#pragma once

#include <optional>

#include "engine/ui/scroll_view.h"

namespace orb {

/// Steers the scroll view on its object, and tells of its movement after the frame's updates.
class ScrollRectController final : public UiComponent, public DragHandler {
public:
    static inline Event<> ScrollMovedEvent;
    static inline Event<> ScrollArrivedEvent;  ///< It has come to rest, and no finger holds it.
    static inline Event<> ScrollDragEndEvent;
    static void FireScrollMovedEvent() { ScrollMovedEvent.Raise(); }
    static void FireScrollArrivedEvent() { ScrollArrivedEvent.Raise(); }
    static void FireScrollDragEndEvent() { ScrollDragEndEvent.Raise(); }

    bool isScrolling = false;  ///< The content moved in the last frame.

    ScrollView& scrollRect() const { return Object().Require<ScrollView>(); }

    void ScrollHorizontalTo(float to);
    /// From 0 to 1: where the child is centred or, with `closestVisible`, just wholly in view on the right.
    float GetScrollPositionForChild(const RectTransform& childRect, bool closestVisible) const;
    void ScrollHorizontalToChild(const RectTransform& childRect, bool closestVisible);
    void ScrollHorizontalLerpToChild(const RectTransform& childRect, bool closestVisible);

    /// The view's corners in the world, which are kept until they are asked for afresh.
    const std::array<Vector3, 4>& GetCorners(bool recalculate);
    /// Whether any of its width is in view.
    bool IsItemVisible(const RectTransform& item);

    void OnAfterFrame() override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { FireScrollDragEndEvent(); }

private:
    void EaseToTarget();

    std::optional<std::array<Vector3, 4>> worldCorners;
    std::optional<float> scrollTargetPosition;
    Vector3 contentPosition;
    bool wasScrolling = false;
};

/// Keeps its object, a sibling of the scrolled content, exactly over that.
class ScrollLayer final : public UiComponent {
public:
    Ref<RectTransform> scrollContent;

    void Follow();

    void OnCreate() override { ScrollRectController::ScrollMovedEvent.Subscribe(this, &ScrollLayer::Follow); }
};

}  // namespace orb
