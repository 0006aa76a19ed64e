/*
 * Builds the two signs of a running magnet: rings that shrink round the ball, and a bar with the
 * time left. The rings hang under the ball's model in a field that starts inactive, and the model
 * gets the field, the bar's fill and its label. The bar follows check_magnet by itself.
 */
#include "content/meta/screens/frame.h"
#include "content/meta/screens/screens.h"
#include "content/meta/watchers.h"
#include "content/stage/play_rig.h"
#include "engine/anim/animator.h"
#include "engine/assets/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "play/ball/ball_rolv.h"

namespace orb {
namespace {

using namespace kit;

constexpr int kRingCount = 3;

/// A ring that closes in on the ball again and again.
void BuildRing(SceneObject& field, const MeshPtr& mesh, int number) {
    constexpr float kPeriod = 0.9f;
    // Each ring has a material of its own, since the tint is animated per ring. The mesh is
    // shared.
    const auto material = MakeMaterial({.color = tone::kBlue.light, .lit = false, .blend = Blend::Alpha});
    SceneObject& ring = field.AddChild("Ring", {0, -0.3f, 0});
    ring.Add<MeshRenderer>(mesh, material).castShadows = false;

    const auto show = [&ring, material, number](float time) {
        // Spreads the rings evenly over the period. Ring 1 at time 0.5 has a share of 0.83, so its
        // scale is 0.7 and its alpha 0.5. Alpha is 0 at both ends of the share, which hides the
        // jump from small back to large. Without the cast, the integer division would give 0 for
        // all three rings.
        const float share = Repeat(time + static_cast<float>(number) / kRingCount, 1);
        ring.SetLocalScale(kOne * Lerp(1.7f, 0.5f, share));
        material->tint = kWhite.WithAlpha(std::sin(share * kPi));
    };
    ring.Add<Animator>().State("Pull").Track<float>(&ring, show, {{0, 0}, {kPeriod, 1, Ease::Linear}}).Looping();
}

}  // namespace

/// What is seen while a magnet runs: its field round the ball, and the time that it has left.
void BuildMagnetTimer(const ScreenContext& context) {
    BallRolv& model = context.rig.model;
    model.Obj_magnet = model.Object().AddChild("MagnetField").SetActive(false);
    const MeshPtr mesh = MeshBuilder().AddTorus(1, 0.035f, 40, 4).Build();
    for (int number = 0; number < kRingCount; ++number) BuildRing(*model.Obj_magnet, mesh, number);

    const auto bar = ProgressBar(context.hud, 1, tone::kBlue).Size(320, 58).CenteredOn(Top, {20, kStatusRow - 104});
    Icon(bar, icon::kMagnet, 92).CenteredOn(Left, {-8, 0});
    model.img_barmagnet = bar.fill;
    model.txt_time_magnet = bar.label;
    ShowWhile(bar, [&model] { return model.check_magnet; });
}

}  // namespace orb
