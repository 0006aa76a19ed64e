/*
 * Lays out a backdrop, a sunburst, a logo and a ball under the given node, with one looping clip
 * that moves the ball and its shadow together.
 */
#include "content/meta/screens/title_card.h"

#include "content/meta/collections/collections.h"
#include "engine/anim/animator.h"

namespace orb {

using namespace kit;

void BuildTitleCard(Node screen) {
    Backdrop(screen);
    Sunburst(screen, 1300, kWhite.WithAlpha(0.45f)).At({0, 360});
    Logo(screen).At({0, 360});

    const Node stage = Box(screen, "Stage").At({0, -260});
    const auto shadow = Picture(stage, skin::Glow(), color::kInk.WithAlpha(0.55f)).Size(320, 80).At({0, -116});
    const auto ball = Icon(stage, collections::BallIcon(0), 250);
    auto& animator = stage.Add<Animator>();
    animator.unscaled = true;
    // The ball is at the top, 190 up, at 0.4 s, just when the shadow is smallest. The poses at 0
    // and 0.8 s are equal, squash included, so the loop has no jump.
    animator.State("Bounce")
        .Position(ball.Object(), {{0, kZero}, {0.4f, {0, 190, 0}, Ease::OutQuad}, {0.8f, kZero, Ease::InQuad}})
        .Stretch(ball.Object(), {{0, {1.12f, 0.86f, 1}}, {0.12f, kOne}, {0.74f, kOne}, {0.8f, {1.12f, 0.86f, 1}}})
        .Scale(shadow.Object(), {{0, 1}, {0.4f, 0.6f, Ease::OutQuad}, {0.8f, 1, Ease::InQuad}})
        .Looping();
}

}  // namespace orb
