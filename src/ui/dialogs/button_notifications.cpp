/*
 * Slides a menu button in and out and keeps its badge in step with the number of active
 * notifications. The place it has at its first frame is the origin of both slides. Changes are
 * ignored while it is out of view, and the recount after each finished slide in catches up with
 * them.
 */
#include "ui/dialogs/button_notifications.h"

#include "economy/economy.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace orb {
namespace {

constexpr float kSlideInSeconds = 0.3f;
constexpr float kSlideOutSeconds = 0.1f;
constexpr Vector2 kSlideOutOffset{-250, 0};
constexpr float kDelayAfterSlide = 0.1f;
constexpr float kDelayAfterChange = 0.3f;

}  // namespace

void ButtonNotifications::OnFirstFrame() {
    GenericDialog::OnFirstFrame();
    Economy::ActiveNotificationsChangedEvent.Subscribe(this, &ButtonNotifications::OnOffersChanged);
    buttonInAnchorPos = rectTransform().AnchoredPosition();
}

void ButtonNotifications::OnOffersChanged() {
    // A pending refresh reads the count only when its delay ends, so it covers further changes
    // that come meanwhile.
    if (isActive && !badgeRefreshing) RefreshBadge(kDelayAfterChange);
}

void ButtonNotifications::RefreshBadge() {
    const int count = Economy::GetActiveNotificationsCount();
    hasBadge = count != 0;
    badgeLabel->text = std::to_string(count);
    ShowBadge(hasBadge);
    badgeRefreshing = false;
}

void ButtonNotifications::RefreshBadge(float delay) {
    badgeRefreshing = true;
    CallAfter(delay, [this] { RefreshBadge(); });
}

void ButtonNotifications::ShowBadge(bool shown) {
    imageSelf->sprite = shown ? spriteBadgeOn : spriteBadgeOff;
    badgeLabel->Object().SetActive(shown);
}

void ButtonNotifications::SlideIn() {
    SlideTo(buttonInAnchorPos, kSlideInSeconds).OnComplete([this] {
        isActive = true;
        RefreshBadge(kDelayAfterSlide);
    });
}

void ButtonNotifications::SlideOut() {
    isActive = false;
    SlideTo(buttonInAnchorPos + kSlideOutOffset, kSlideOutSeconds).SetEase(Ease::InQuad);
}

Tween ButtonNotifications::SlideTo(Vector2 position, float seconds) {
    // The earlier move is stopped first, or two tweens would pull at the same position when the
    // direction changes midway.
    tweenMove.Kill();
    return tweenMove = tween::MoveAnchored(rectTransform(), position, seconds, true);
}

}  // namespace orb
