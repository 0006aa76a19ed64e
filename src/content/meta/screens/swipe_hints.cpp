/*
 * Builds two copies of the swiping hand with different words. The one in the menu is handed to
 * GameUI, while the one in the HUD watches the ball and shows itself.
 */
#include "content/meta/screens/screens.h"
#include "content/meta/watchers.h"
#include "content/stage/play_rig.h"
#include "engine/anim/animator.h"
#include "meta/game_manager.h"
#include "play/ball/ball_behaviour.h"

namespace orb {
namespace {

using namespace kit;

/// The ball is slower than this while the player has not got the idea.
constexpr float kRollingSpeed = 3;

/// A hand that swipes upwards over and over, beside some words.
Node SwipeHint(Node parent, std::string text) {
    const Node hint = Box(parent, "SwipeHint").Size(900, 90).At(Bottom, {0, 330});
    Caption(hint, std::move(text), type::kHeading.Sized(68));

    const Node track = Box(hint, "Track").CenteredOn(Top, {250, 110});
    // The arrows stand at heights 70, 132 and 194 with alphas 0.5, 0.75 and 1, growing more solid
    // upwards.
    for (int i = 0; i < 3; ++i) Icon(track, icon::kArrowUp, 74).At({-18, 70 + 62 * i})->color.a = 0.5f + 0.25f * i;
    const auto hand = Icon(track, icon::kHand, 170);
    // Refers to the image itself and not to the local `hand`, which is gone when the animation
    // runs.
    const auto fade = [&image = *hand](float alpha) { image.color.a = alpha; };
    // The hand fades in, shrinks as if pressing, moves up by 200 from 0.3 to 0.95, then grows back
    // and fades out by 1.3. It is invisible when the loop jumps to the start.
    hand.Add<Animator>()
        .State("Swipe")
        .Position(hand.Object(), {{0.3f, {10, -30, 0}}, {0.95f, {10, 170, 0}}})
        .Scale(hand.Object(), {{0, 1}, {0.25f, 0.86f}, {0.95f, 0.86f}, {1.2f, 1}})
        .Track<float>(&*hand, fade, {{0, 0}, {0.15f, 1}, {1.05f, 1}, {1.3f, 0}})
        .Looping();
    return hint;
}

}  // namespace

void BuildSwipeHints(const ScreenContext& context) {
    context.ui.taptostart = SwipeHint(context.menu, "Swipe to play");
    ShowWhile(SwipeHint(context.hud, "Keep swiping to roll"), [&ball = context.rig.ball] {
        return PlayerData().level == 1 && !GameManager::Instance->mapbonus && length(ball.velocity) < kRollingSpeed;
    });
}

}  // namespace orb
