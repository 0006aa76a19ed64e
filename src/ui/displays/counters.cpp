/*
 * Keeps the shown totals of points, wildcards and lives, and animates their changes. Each counter
 * holds a target value and the displayed value; the first is set by the economy or by a running
 * count, and the second follows with a pulse. While syncing is on, economy events overwrite the
 * target, so a caller that wants AddAnimated to count undisturbed turns it off beforehand. The
 * subclasses supply the total, the flying icon and the colours.
 */
#include "ui/displays/counters.h"

#include "economy/economy.h"
#include "economy/economy_settings.h"
#include "engine/anim/object_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/globals.h"
#include "play/run/game.h"
#include "ui/sprite_manager.h"
#include "ui/user_interface.h"
#include "ui/widgets/animation_resource_flow.h"

namespace orb {
namespace {

constexpr int kMostCountingSteps = 10;
constexpr float kSyncDelay = 0.05f;
constexpr float kPulseScale = 1.5f;

constexpr Color kLowValue = Color::Hex(0xff4747);
constexpr Color kWildcardValue = Color::Hex(0x60d07d);
constexpr int kFewWildcards = 2;

constexpr Vector2 kMinusOneStart{-15, -90};
constexpr Vector2 kMinusOneDrift{0, -150};
constexpr float kMinusOneFirstAlpha = 0.7f;
constexpr float kMinusOneGrowSeconds = 0.05f;
constexpr float kMinusOneDriftSeconds = 0.6f;

}  // namespace

void DisplayCounter::OnFirstFrame() {
    GenericDialog::OnFirstFrame();
    FollowEconomy();
    // Both values are set together, so the first number appears without a pulse.
    displayedValue = value;
    label->text = std::to_string(value);
}

void DisplayCounter::OnFrame() {
    UpdateDisplayedValue();
    UpdateStyle();
}

void DisplayCounter::SetSyncWithEconomy(bool state) {
    syncWithEconomy = state;
    // Turning syncing on catches up at once with whatever changed while it was off.
    FollowEconomy();
}

void DisplayCounter::FollowEconomy() {
    if (syncWithEconomy) SyncWithEconomyOnce();
}

// The tween delivers fractions, and the nearest whole number is shown: 4.6 becomes 5.
void DisplayCounter::UpdateValue(float newValue) {
    value = static_cast<int>(std::nearbyint(newValue));
    UpdateDisplayedValue();
}

void DisplayCounter::UpdateDisplayedValue() {
    if (displayedValue == value) return;
    // Compared before displayedValue is overwritten. Going from 5 to 4 counts as a drop by one;
    // from 5 to 3 does not.
    if (displayedValue == value + 1) OnDroppedByOne();
    displayedValue = value;
    label->text = std::to_string(value);
    DoAnimationPulseScale(*label, kPulseScale, 1, animationValueDuration);
}

float DisplayCounter::GetAddAnimationDuration(int howMany, bool includeInitialDelay, bool includeMoveDuration) const {
    // The time covers the gaps between icons, capped at ten: 3 gives 2 intervals and 25 gives 9.
    // For 0 the result is minus one interval, which is why AddAnimated limits its tween to zero or
    // more.
    const auto steps = static_cast<float>(std::clamp(howMany, 0, kMostCountingSteps) - 1);
    return animationInterval * steps + (includeInitialDelay ? animationInitialDelay : 0) +
           (includeMoveDuration ? animationMoveDuration : 0);
}

float DisplayCounter::AddAnimated(int howMany, RectTransform* from, float flowSize, bool syncAfter) {
    const Sequence sequence(this);
    if (from) {
        FlyIcons(howMany, *from, flowSize);
        // Holds the count back until the first icon has landed.
        sequence.AppendInterval(animationInitialDelay + animationMoveDuration);
    }
    const auto start = static_cast<float>(value);
    const float seconds = std::max(GetAddAnimationDuration(howMany, false, false), 0.0f);
    const auto show = [this](float count) { UpdateValue(count); };
    sequence.Append(Tween::FromTo(this, show, start, start + static_cast<float>(howMany), seconds));
    if (syncAfter) {
        // Syncing after the count replaces the sum with the economy's own total, in case the two
        // differ.
        sequence.AppendInterval(kSyncDelay).AppendCallback([] { UserInterface::GetInstance()->SyncDisplays(true); });
    }
    sequence.AppendCallback([this] { OnCountedUp(); });
    return GetAddAnimationDuration(howMany, from != nullptr, from != nullptr);
}

// The flow takes over this counter's timings, so that the icons arrive in step with the count.
void DisplayCounter::FlyIcons(int count, RectTransform& from, float size) {
    animationFlow->animationEase = animationEase;
    animationFlow->animationInitialDelay = animationInitialDelay;
    animationFlow->animationMoveDuration = animationMoveDuration;
    animationFlow->animationInterval = animationInterval;
    animationFlow->Show(FlyingIcon(), from, icon->Transform(), count, size, nullptr, 1);
}

int DisplayAllPoints::EconomyValue() const {
    return Economy::totalPoints();
}

const Sprite& DisplayAllPoints::FlyingIcon() const {
    return SpriteManager::GetInstance()->spriteIconPoint;
}

void DisplayAllWildcards::OnFirstFrame() {
    DisplayCounter::OnFirstFrame();
    // FollowEconomy does nothing while syncing is off, so the subscription can stay in place
    // during an animated count.
    Economy::WildcardsChangedEvent.Subscribe(this, [this](int /*delta*/) { FollowEconomy(); });
}

int DisplayAllWildcards::EconomyValue() const {
    return Economy::wildcards();
}

const Sprite& DisplayAllWildcards::FlyingIcon() const {
    return SpriteManager::GetInstance()->spriteIconWildcard;
}

void DisplayAllWildcards::UpdateStyle() {
    // The colour follows the displayed number and not the target, so both change together.
    label->color = displayedValue <= kFewWildcards ? kLowValue : kWhite;
}

void DisplayAllLives::OnFirstFrame() {
    DisplayCounter::OnFirstFrame();
    Economy::LivesChangedEvent.Subscribe(this, [this](int /*delta*/) { FollowEconomy(); });
}

int DisplayAllLives::EconomyValue() const {
    return Economy::lives();
}

const Sprite& DisplayAllLives::FlyingIcon() const {
    return SpriteManager::GetInstance()->spriteIconLife;
}

// In a wildcard run lives do not matter, so its colours override the warning for a low count.
void DisplayAllLives::UpdateStyle() {
    const bool isFree = Game::currentGameMode == GameMode::NormalWildcard;
    const Color byCount = displayedValue <= EconomySettings::lowLivesAmount ? kLowValue : kWhite;
    background->color = isFree ? Globals::colorWildcard : kWhite;
    label->color = isFree ? kWildcardValue : byCount;
}

void DisplayAllLives::ShowMinusOne() {
    // A second loss during the animation starts it afresh instead of running two at once.
    sequenceMinusOne.Kill();
    UpdateMinusOne(0);
    // UpdateMinusOne(0) has just set the alpha to 1, so the lower one for the growing phase must
    // come after it.
    imageMinusOne->color.a = kMinusOneFirstAlpha;
    SceneObject& image = imageMinusOne->Object().SetLocalScale(kZero).SetActive(true);

    const auto drift = [this](float t) { UpdateMinusOne(t); };
    sequenceMinusOne = Sequence(this);
    sequenceMinusOne.Append(tween::Scale(image, 1, kMinusOneGrowSeconds))
        .Append(Tween::Progress(this, kMinusOneDriftSeconds, drift).SetEase(Ease::Linear))
        .AppendCallback([this] { imageMinusOne->Object().SetActive(false); })
        .SetUnscaled();
}

void DisplayAllLives::StopMinusOne() {
    // Killing the sequence also drops its closing step, so the image is hidden by hand.
    sequenceMinusOne.Kill();
    imageMinusOne->Object().SetActive(false);
}

// Maps progress to place and alpha: at 0.5 the image stands at (-15, -165) with half its alpha.
void DisplayAllLives::UpdateMinusOne(float t) {
    imageMinusOne->Transform().SetAnchoredPosition(kMinusOneStart + kMinusOneDrift * Clamp01(t));
    imageMinusOne->color.a = 1 - t;
}

}  // namespace orb
