/*
 * Shows and hides a panel through one alpha, which drives the canvas group, the optional scaling
 * and whether the object is active. Show and Hide jump there, while FadeTo tweens, and both
 * replace a fade under way. The pulses are separate tweens, one slot for scale and one for colour.
 */
#include "ui/generic_dialog.h"

#include "engine/anim/object_tweens.h"
#include "engine/ui/ui_tweens.h"

namespace orb {
namespace {

constexpr float kHiddenAlpha = 0.0001f;
constexpr float kFadeDelay = 0.03f;

}  // namespace

CanvasGroup& GenericDialog::canvasGroup() {
    // Noted once, before SetAlpha can scale the object, so repeated fades do not shrink it for
    // good.
    if (!initialScale) initialScale = Object().LocalScale();
    return Object().GetOrAdd<CanvasGroup>();
}

void GenericDialog::OnFirstFrame() {
    SetAlpha(canvasGroup().alpha);
    // A fade-in begun before the first frame may still be at alpha 0, and would be switched off
    // here.
    if (!tweenAlpha.IsActive()) UpdateActiveState();
}

void GenericDialog::SetAlpha(float targetAlpha) {
    // This call comes first because it fills in initialScale, which the next line reads.
    canvasGroup().alpha = targetAlpha;
    if (scaleWithAlpha) Object().SetLocalScale(*initialScale * targetAlpha);
}

void GenericDialog::UpdateActiveState() {
    Object().SetActive(canvasGroup().alpha > kHiddenAlpha);
}

void GenericDialog::JumpTo(float targetAlpha) {
    KillTweenAlpha();
    SetLeaving(false);
    SetAlpha(targetAlpha);
    UpdateActiveState();
}

void GenericDialog::FadeTo(float targetAlpha, float duration) {
    const bool isFadeOut = targetAlpha <= kHiddenAlpha;
    // A leaving dialog that is called back restarts from 0, while one that is already fading in
    // goes on from its present alpha.
    if (!Object().IsActive() || (isLeaving && !isFadeOut)) JumpTo(0);
    if (isFadeOut && !Object().IsActive()) return;

    KillTweenAlpha();
    SetLeaving(isFadeOut);
    const auto show = [this](float alpha) { SetAlpha(alpha); };
    tweenAlpha = Tween::FromTo(this, show, canvasGroup().alpha, targetAlpha, duration);
    tweenAlpha.SetEase(Ease::InSine).SetDelay(kFadeDelay).SetUnscaled().OnComplete([this] {
        // Presses are allowed again for the next opening, though a finished fade-out deactivates
        // the object right after.
        SetLeaving(false);
        UpdateActiveState();
    });
    Object().SetActive(true);
}

void GenericDialog::SetLeaving(bool leaving) {
    isLeaving = leaving;
    canvasGroup().interactable = !leaving;
}

void GenericDialog::DoAnimationPulseScale(Graphic& target, float fromScale, float toScale, float duration) {
    // The slot is shared by all targets, so a pulse on one graphic stops that on another.
    StopTween(tweenScale);
    target.Object().SetLocalScale(kOne * fromScale);
    tweenScale = tween::Scale(target.Object(), toScale, duration).SetEase(Ease::OutCubic).SetUnscaled();
}

void GenericDialog::DoAnimationPulseColor(Graphic& target, const Color& fromColor, const Color& toColor,
                                          float duration) {
    StopTween(tweenColor);
    target.color = fromColor;
    tweenColor = tween::Tint(target, toColor, duration).SetEase(Ease::OutCubic).SetUnscaled();
}

}  // namespace orb
