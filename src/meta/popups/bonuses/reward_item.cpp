/*
 * Draws a reward entry and pays it out, choosing both the look and the way of paying by the
 * entry's kind.
 */
#include "meta/popups/bonuses/reward_item.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/game_manager.h"
#include "meta/popups/reward_effects.h"

namespace orb {

void ShowReward(const Item& reward, Image& picture, Text& caption) {
    const bool isBall = reward.rw == Type_RW::ball;
    // A ball takes its icon from the ball's own look, found by id; other kinds bring their sprite
    // in the entry.
    picture.sprite = isBall ? GameManager::Instance->BallLook(reward.id_rw).icon : reward.sp_rw;
    caption.text = isBall ? "NEW BALL" : reward.rw == Type_RW::bg ? "NEW THEME" : std::to_string(reward.value);
}

void PayReward(const Item& reward) {
    // Balls and themes are unlocked by `id_rw` and their `value` is not used. The other kinds hand
    // `value` to the effect of their resource.
    switch (reward.rw) {
        case Type_RW::coin: return DiamondEffect::Instance().Startfreecoin(reward.value);
        case Type_RW::ball: return GameManager::Instance->UnlockBall(reward.id_rw);
        case Type_RW::bg: return GameManager::Instance->UnlockTheme(reward.id_rw);
        case Type_RW::key: return EffectKey::Instance().Startfree(reward.value);
        case Type_RW::magnet: return EffectMagnet::Instance().Startfree(reward.value);
        case Type_RW::ticket: return EffectTicket::Instance().Startfree(reward.value);
    }
}

}  // namespace orb
