/*
 * Builds tweens for UI components out of a getter, a setter, an end value and a duration. Plain
 * fields are read and written by reference, while rects go through the transform's own methods.
 * The component is handed over as the target in both cases.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/image.h"

namespace orb::tween {
namespace {

// The lambdas keep a reference to the field, so it must live as long as the tween uses it; here it
// is always a member of `owner`.
template <class T>
Tween TweenField(const Component& owner, T& field, const T& to, float duration) {
    return Tween::To(
        &owner, [&field] { return field; }, [&field](const T& value) { field = value; }, to, duration);
}

// std::bind_front takes a member function or a lambda whose first parameter is the transform, so
// `set` can be either.
Tween TweenRect(RectTransform& transform, auto get, auto set, Vector2 to, float duration) {
    return Tween::To(&transform, std::bind_front(get, &transform), std::bind_front(set, &transform), to, duration);
}

}  // namespace

Tween Fade(CanvasGroup& group, float to, float duration) {
    return TweenField(group, group.alpha, to, duration);
}

Tween Fade(Graphic& graphic, float to, float duration) {
    return TweenField(graphic, graphic.color.a, to, duration);
}

Tween Tint(Graphic& graphic, const Color& to, float duration) {
    return TweenField(graphic, graphic.color, to, duration);
}

Tween Fill(Image& image, float to, float duration) {
    return TweenField(image, image.fillAmount, to, duration);
}

Tween MoveAnchored(RectTransform& transform, Vector2 to, float duration, bool snapping) {
    if (!snapping) {
        return TweenRect(transform, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to,
                         duration);
    }
    // Only the place that is written gets rounded: 10.4 lands on 10, and an end value of 20.6
    // comes to rest on 21.
    return TweenRect(
        transform, &RectTransform::AnchoredPosition,
        [](RectTransform* rect, Vector2 place) { rect->SetAnchoredPosition(glm::round(place)); }, to, duration);
}

Tween Resize(RectTransform& transform, Vector2 to, float duration) {
    return TweenRect(transform, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, duration);
}

}  // namespace orb::tween
