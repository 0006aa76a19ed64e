#pragma once

#include <optional>

#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace orb {

/// The base of the arena layer's dialogs, displays and bubbles: a panel that fades by its canvas group, and whose
/// object is inactive while it is faded out. Everything here runs in real time, so through a pause too.
class GenericDialog : public Component {
public:
    static inline Event<> DialogEnabledEvent;
    static inline Event<> DialogFinishedUpdatingEvent;  ///< A counter has counted up.
    static void FireDialogEnabledEvent() { DialogEnabledEvent.Raise(); }
    static void FireDialogFinishedUpdatingEvent() { DialogFinishedUpdatingEvent.Raise(); }

    bool isBusy = false;  ///< The shell will not close it.
    bool closeWithClickOutside = true;
    bool scaleWithAlpha = true;

    RectTransform& rectTransform() const { return RectTransform::Of(Object()); }

    virtual void Show() { JumpTo(1); }
    virtual void Hide() { JumpTo(0); }
    void SetAlpha(float targetAlpha);
    void UpdateActiveState();

    /// Replaces a fade that is under way. A dialog on its way out takes no more presses, and one that is called back
    /// opens afresh.
    void FadeTo(float targetAlpha, float duration);
    void FadeIn(bool /*withSound*/, float duration) { FadeTo(1, duration); }
    void FadeOut(bool /*withSound*/, float duration) { FadeTo(0, duration); }
    void KillTweenAlpha() { StopTween(tweenAlpha); }

    void DoAnimationPulseScale(Graphic& target, float fromScale, float toScale, float duration);
    void DoAnimationPulseColor(Graphic& target, const Color& fromColor, const Color& toColor, float duration);
    static void StopTween(const Tween& tween) { tween.Kill(); }

    void OnCreate() override { canvasGroup(); }
    void OnFirstFrame() override;

private:
    /// On first use it notes how the dialog was authored, which for a hidden one is before its creation hook.
    CanvasGroup& canvasGroup();
    void JumpTo(float targetAlpha);
    void SetLeaving(bool leaving);

    std::optional<Vector3> initialScale;
    bool isLeaving = false;
    Tween tweenAlpha, tweenScale, tweenColor;
};

using GenericButton = Button;
using InvisibleButton = HitArea;

}  // namespace orb
