/*
 * Shows one offer's reward and slides its card to a slot, keeping the running move so that a new
 * one can replace it.
 */
#include "ui/dialogs/notification_item.h"

#include "economy/economy.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "ui/widgets/readouts.h"

namespace orb {

void NotificationItem::UpdateQuantity() {
    labelQuantity->text = GainText(Economy::GetNotificationReward(notificationName));
}

void NotificationItem::MoveToPosition(Vector2 position, float delay) {
    constexpr float kSeconds = 0.2f;
    constexpr float kSamePlace = 1e-5f;
    // Stopped even if no new move follows, or the old one would carry the card away from its
    // place.
    tweenMove.Kill();
    RectTransform& rect = rectTransform();
    if (glm::distance(rect.AnchoredPosition(), position) < kSamePlace) {
        return Log::Info("move not needed {}", Object().name);
    }
    tweenMove = tween::MoveAnchored(rect, position, kSeconds, true).SetEase(Ease::OutSine).SetDelay(delay);
}

}  // namespace orb
