#pragma once

#include "engine/ui/input/pointer.h"
#include "engine/ui/rect_transform.h"

namespace orb {

/// Lets a finger or the wheel move `content` along one axis, behind this object's rect, which masks it.
///
/// It coasts after a flick and springs back from beyond the ends. Game code may also move the content itself.
/// To hear of drags, put a `DragHandler` on the same object.
class ScrollView final : public UiComponent, public DragHandler {
public:
    /// Makes the object a scroll view, with an empty child "Content" that starts at the top (or left) and spans the
    /// other axis. Give that a size, or a layout group and a `ContentFitter`.
    static ScrollView& AddTo(SceneObject& object, UiAxis axis);

    /// A child of this object. When it is shorter than the view, it lies where its pivot says.
    Ref<RectTransform> content;
    UiAxis axis = kVertical;

    /// 0 with the left (or top) end in view, 1 with the other.
    float NormalizedPosition() const;
    /// Goes there at once, and stops.
    void SetNormalizedPosition(float position);
    /// Units a second at which the content moves.
    float Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = 0; }
    bool IsDragging() const { return isDragging_; }

    void OnEnable() override;
    void OnFrame() override;
    bool OnGrab(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { isDragging_ = false; }
    void OnWheel(float notches) override;

private:
    /// The content's offsets at which its two ends meet those of the view.
    struct Travel {
        float start;
        float end;

        float Clamp(float offset) const { return std::clamp(offset, std::min(start, end), std::max(start, end)); }
    };

    Travel GetTravel() const;
    float ViewLength() const { return Transform().Size()[axis]; }
    float Offset() const { return content->Object().LocalPosition()[axis]; }
    void SetOffset(float offset);
    void Coast(float seconds);

    float velocity_ = 0;
    float grabOffset_ = 0;  ///< From the finger to the content.
    bool isDragging_ = false;
    bool awaitsLayout_ = false;
};

}  // namespace orb
