#pragma once

#include "engine/anim/tween.h"
#include "engine/ui/rect_transform.h"

namespace orb {

class Image;
class TutorialRecordControl;

/// A hand with a streak behind it, which acts out a swipe. It is anchored at its canvas's bottom-left corner.
class TutorialTouchView final : public UiComponent {
public:
    Ref<RectTransform> canvasRect;
    Ref<Image> trailHead;  ///< Turns to point the way.
    Ref<Image> trailTail;  ///< Stretches with the speed.
    Ref<Image> hand;

    /// The points are fractions of the screen. A swipe that is still being shown is cut off.
    void ShowSwipe(const Vector3& start, const Vector3& end, float duration, bool showHand);

    void OnEnable() override;

private:
    void Fade(float alpha, float trailSeconds, float handSeconds);
    void FollowMotion();
    void UpdateTrail(float angle, float speed);

    Vector2 trailInitialSize;
    Vector3 prevPosition;
    Tween swipe;
    bool showingHand = true;
};

/// The way to the tutorial overlay, the object "Tutorial Canvas". Without one these do nothing.
class TutorialInterface final : public Component {
public:
    Ref<TutorialTouchView> touchView;
    Ref<TutorialRecordControl> recordControl;

    static TutorialInterface* GetInstance();
    static void ShowSwipe(const Vector3& start, const Vector3& end, float duration, bool showHand);
    static void SetActive(bool active, bool showControls, bool refreshRecord);
    static void Play();
    static void StopAll();

    void OnFirstFrame() override { instance = GetInstance(); }

private:
    static inline Ref<TutorialInterface> instance;
};

}  // namespace orb
