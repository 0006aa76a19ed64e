/*
 * Writes the player's ticket count to its label, and moves a target along a Bezier path with the
 * set duration and easing.
 */
#include "meta/popups/reward_effects.h"

#include "engine/anim/object_tweens.h"
#include "engine/ui/text.h"
#include "meta/game_manager.h"

namespace orb {

void EffectTicket::LoadTxt() {
    txtTicket->text = std::to_string(PlayerData().ticket);
}

Tween CoinAnimation::Execute() {
    return tween::MoveAlong(*Target, Path, PathKind::CubicBezier, Duration).SetEase(Ease);
}

}  // namespace orb
