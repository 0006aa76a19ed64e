/*
 * Acts out a swipe by moving a view across its canvas, and gives static entry points to the
 * overlay. `ShowSwipe` places the view, fades it in and starts a move; each update of the move
 * turns and stretches the trail, and its end fades the view out. The static calls go through the
 * instance that `OnFirstFrame` looks up, and return quietly while there is none.
 */
#include "play/recording/tutorial_interface.h"

#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "play/named_instance.h"
#include "play/recording/tutorial_record_control.h"

namespace orb {

void TutorialTouchView::OnEnable() {
    // The tail is stretched from this size each time and not from its current one, so the stretch
    // does not build up. It is read from the head, which is not resized.
    trailInitialSize = trailHead->Transform().Size();
    for (const Ref<Image>& part : {trailHead, trailTail, hand}) part->color.a = 0;
}

void TutorialTouchView::ShowSwipe(const Vector3& start, const Vector3& end, float duration, bool showHand) {
    // A move left running would pull the view off its new path, and its end would fade out the new
    // swipe.
    swipe.Kill();
    showingHand = showHand;
    Transform().SetAnchoredPosition(Vector2(start) * canvasRect->Size());
    // Taken after the jump to the start point, so that the jump does not count as motion in the
    // first update.
    prevPosition = Object().LocalPosition();

    UpdateTrail(0, 0);
    Fade(1, 0.05f, 0.05f);
    swipe = tween::MoveAnchored(Transform(), Vector2(end) * canvasRect->Size(), duration)
                .SetEase(Ease::InSine)
                .OnUpdate([this] { FollowMotion(); })
                .OnComplete([this] { Fade(0, 0.1f, 0.15f); });
}

void TutorialTouchView::Fade(float alpha, float trailSeconds, float handSeconds) {
    const auto fade = [](Image& part, float to, float seconds) {
        // Ends a fade still running on this image, such as the last swipe's fade-out, which would
        // work against the new one. Unscaled fades go on even when the time scale is 0.
        Tween::KillAll(&part);
        tween::Fade(part, to, seconds).SetUnscaled();
    };
    fade(*trailHead, alpha, trailSeconds);
    fade(*trailTail, alpha, trailSeconds);
    fade(*hand, showingHand ? alpha : 0, handSeconds);
}

void TutorialTouchView::FollowMotion() {
    constexpr float kFastest = 10000;
    // The exchange returns the last position and stores the present one, so this is the way moved
    // since the last update.
    const Vector3 motion = Object().LocalPosition() - std::exchange(prevPosition, Object().LocalPosition());
    // Without motion there is no direction, so the trail keeps its last angle and length.
    if (NearlyEqual(motion, kZero)) return;
    // `Angle` has no sign, so the sign of x tells right from left. The cap keeps a very short
    // frame from giving a huge speed.
    UpdateTrail(Angle(kUp, motion) * Sign(motion.x), std::min(length(motion) / Time::Delta(), kFastest));
}

void TutorialTouchView::UpdateTrail(float angle, float speed) {
    trailHead->Object().SetLocalRotation(Euler(0, 0, -angle));
    // Only the length grows: a speed of 1000 makes the tail 1 + 5 = 6 times as long, and the cap
    // of 10000 makes it 51 times.
    trailTail->Transform().SetSize(trailInitialSize * Vector2(1, 1 + 0.005f * speed));
}

TutorialInterface* TutorialInterface::GetInstance() {
    return NamedInstance<TutorialInterface>("Tutorial Canvas");
}

void TutorialInterface::ShowSwipe(const Vector3& start, const Vector3& end, float duration, bool showHand) {
    if (instance) instance->touchView->ShowSwipe(start, end, duration, showHand);
}

void TutorialInterface::SetActive(bool active, bool showControls, bool refreshRecord) {
    if (!instance) return;
    TutorialRecordControl& control = *instance->recordControl;
    instance->touchView->Object().SetActive(active);
    control.Object().SetActive(active);
    if (refreshRecord) control.RefreshRecording();
    control.ShowControls(showControls);
}

void TutorialInterface::Play() {
    if (instance) instance->recordControl->PlayFromResources();
}

void TutorialInterface::StopAll() {
    if (instance) instance->recordControl->StopAll();
}

}  // namespace orb
