#pragma once

#include "engine/anim/tween.h"
#include "engine/audio/sound_clip.h"
#include "meta/popups/delayed_button.h"

namespace orb {

class CanvasGroup;
class Image;
class Text;
class UiParticles;

/// A bar that fills towards one ball, a step at each showing. The ball of a full box is claimed for an ad, or let go.
class PopupGiftBox final : public Component {
public:
    Ref<SceneObject> imageBanner;
    Ref<SceneObject> progressBarTransform;  ///< The wrapped box with its bar.
    Ref<Image> imgFill;
    Ref<Text> progressTxt;
    Ref<Image> targetImg;  ///< The ball, at the bar's end.

    // These rest at the middle of their parent
    Ref<Image> boxOpenImg;
    Ref<Image> rewardImg;
    Ref<UiParticles> effectConfetti;
    Ref<CanvasGroup> targetAnimStamping;
    SoundClipPtr fillSound, openSound, unlockSound;

    Ref<SceneObject> getMoreBtn;
    Ref<Text> getMoreTxt;
    Ref<SceneObject> receiveRewardBtn;
    Ref<DelayedButton> skipBtn;

    /// The first locked ball after the last one that was claimed or let go; -1 when there is none.
    static int GetGiftBoxBallId();

    /// There must be a ball to aim at.
    void Show();
    void Hide();

    void WatchAd();
    void Skip();
    void ReceiveReward();

private:
    void Initialize();
    void HideButtons() const;
    void SetFill(float start, float target);
    void AddProgress(float add);
    void CheckGiftBoxProgress();
    void PlayAnimOpenBox();
    void Unlock();
    void PlayTween();

    int rewardBallId = -1;
    bool isRewardWatched = false;
    Sequence opening;
};

}  // namespace orb
