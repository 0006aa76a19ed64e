#pragma once

#include "engine/anim/tween.h"
#include "ui/generic_dialog.h"

namespace orb {

class AnimationResourceFlow;
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;

/// A total in the top menu. It follows the economy, except while the shell has turned that off so that a gain can
/// be counted in.
class DisplayCounter : public GenericDialog {
public:
    Ref<Button> button;
    Ref<Image> background;
    Ref<Text> label;
    Ref<Image> icon;  ///< What the icons fly to.
    Ref<AnimationResourceFlow> animationFlow;
    Ease animationEase = Ease::Linear;
    float animationInitialDelay = 0.4f;
    float animationMoveDuration = 0.2f;
    float animationInterval = 0.07f;
    float animationValueDuration = 0.25f;

    void SetSyncWithEconomy(bool state);
    void SyncWithEconomyOnce() { value = EconomyValue(); }
    void Add(int howMany) { value += howMany; }
    /// Counts up as icons of width `flowSize` arrive from `from`, or at once without that. Gives the seconds it takes.
    float AddAnimated(int howMany, RectTransform* from, float flowSize, bool syncAfter);
    float GetAddAnimationDuration(int howMany, bool includeInitialDelay, bool includeMoveDuration) const;
    void UpdateValue(float newValue);

    void OnFirstFrame() override;
    void OnFrame() override;

protected:
    virtual int EconomyValue() const = 0;
    virtual const Sprite& FlyingIcon() const = 0;
    virtual void UpdateStyle() {}
    virtual void OnDroppedByOne() {}
    virtual void OnCountedUp() {}

    void FollowEconomy();

    int displayedValue = -1;

private:
    void FlyIcons(int count, RectTransform& from, float size);
    void UpdateDisplayedValue();

    int value = 0;
    bool syncWithEconomy = true;
};

class DisplayAllPoints final : public DisplayCounter {
private:
    int EconomyValue() const override;
    const Sprite& FlyingIcon() const override;
};

/// Red when few are left.
class DisplayAllWildcards final : public DisplayCounter {
public:
    void OnFirstFrame() override;

private:
    int EconomyValue() const override;
    const Sprite& FlyingIcon() const override;
    void UpdateStyle() override;
};

/// Red when few are left, and green in a run that costs none. A spent life drifts away from it.
class DisplayAllLives final : public DisplayCounter {
public:
    Ref<Image> imageMinusOne;

    void ShowMinusOne();
    void StopMinusOne();
    void UpdateMinusOne(float t);

    void OnFirstFrame() override;

private:
    int EconomyValue() const override;
    const Sprite& FlyingIcon() const override;
    void UpdateStyle() override;
    void OnDroppedByOne() override { ShowMinusOne(); }
    void OnCountedUp() override { FireDialogFinishedUpdatingEvent(); }

    Sequence sequenceMinusOne;
};

}  // namespace orb
