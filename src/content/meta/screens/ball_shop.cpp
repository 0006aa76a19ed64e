/*
 * Builds the shop for balls and trails, and the stage on which a trail is previewed. Only the
 * recipe is stored at first; the page is made when the shop is first wanted, and joins the popup,
 * its tabs and the upgrade popup by then. The preview borrows the real ball of the game and drives
 * it round a lap, so the popup is also given that ball's rigid body.
 */
#include "content/meta/collections/collections.h"
#include "content/meta/screen_context.h"
#include "content/meta/screens/shop_pieces.h"
#include "content/stage/play_rig.h"
#include "engine/anim/animator.h"
#include "engine/assets/mesh_builder.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/shops/popup_shop_ball.h"
#include "meta/popups/shops/popup_upgrade_ball.h"
#include "play/ball/ball_behaviour.h"

namespace orb {
namespace {

using namespace kit;

constexpr float kLapRadius = 2.6f;

/// A round piece of road, with its middle at the ball's centre, and the lap that the ball runs on it.
void BuildTrailStage(PopupShopBall& popup, const GameUI& ui) {
    constexpr float kRadius = kLapRadius + 1.2f;
    // Copied out of the builder's result, because the texture coordinates are rewritten below
    // before the mesh is shared.
    Mesh top = *MeshBuilder().AddLathe({{0, 0}, {kRadius, 0}}, 48).Build();
    // Lays the road texture flat from above, one repeat to 4 units, so that it isn't bent round
    // the disc. A rim point at x = 3.8 gets u = 0.95.
    for (Vertex& vertex : top.vertices) vertex.uv = Vector2(vertex.position.x, vertex.position.z) / 4.0f;

    SceneObject& stage = Scene::Create("TrailStage").SetActive(false);
    // Lowered by the ball's radius, so a ball whose centre is level with the stage's origin rests
    // on the surface.
    SceneObject& floor = stage.AddChild("Floor", kDown * kBallRadius);
    floor.Add<MeshRenderer>(std::make_shared<Mesh>(top), ui.matRoad).castShadows = false;
    floor.AddChild("Rim", kDown * 0.1f)
        .Add<MeshRenderer>(MeshBuilder().AddTorus(kRadius, 0.22f, 48).Build(), ui.matPipe);

    // Poses the ball for a lap from 0 to 1. It starts 2.6 to the left of the middle, is carried
    // round by the yaw, and rolls five times about its own side axis. Since those are whole turns,
    // the poses at 0 and 1 are the same and the loop has no jump.
    const auto run = [&stage, ball = ui.BallContainer](float lap) {
        const Quaternion round = Euler(0, 360 * lap, 0);
        ball->SetPosition(stage.Position() - round * kRight * kLapRadius)
            .SetRotation(round * Euler(5 * 360 * lap, 0, 0));
    };
    popup.roadPreview = stage;
    popup.previewTrailAnimator = stage.Add<Animator>();
    popup.previewTrailAnimator->State("Lap").Track<float>(&stage, run, {{0, 0}, {1.3f, 1, Ease::Linear}}).Looping();
}

// The upgrade popup must exist by the time this runs, since the two are linked to each other here.
PopupShopBall& BuildPage(Node place, GameUI& ui, const Ref<RigidBody>& ball) {
    const shop::Frame frame = shop::BuildFrame(place, "BallShop", "Balls");
    MakeScreen(frame.page);
    frame.page.back.Bind(ui, &GameUI::BTN_BackSHopBall).WithSound();
    auto& popup = frame.page.Add<PopupShopBall>();
    popup.popupUpgrade = ui.popupUpgradeBall;
    ui.popupUpgradeBall->popupShopBall = popup;

    using namespace collections;
    // The balls get one empty sprite per cell, which keeps the shelf's length right; the trails
    // get real icons.
    popup.pageSkinBall = shop::AddShelf(frame, Goods::kBalls, "Ball", std::vector<Sprite>(Balls().size()));
    popup.pageTrail = shop::AddShelf(frame, Goods::kTrails, "Trail", shop::IconsOf(Trails(), TrailIcon));
    for (const auto& cell : popup.pageSkinBall->cells) {
        cell->levelUpgradeImage = shop::Stars(cell->Object(), 54).At(Bottom, {0, 28});
        // Takes over the buy button's place among the siblings, so the button comes after the
        // stars and is drawn over them.
        cell->levelUpgradeImage->Object().SetSiblingIndex(cell->buttonBuy->SiblingIndex());
    }

    const auto tabs = shop::AddTabs(frame, {{"Balls", icon::kBall}, {"Trails", icon::kTrail}});
    tabs.bar->onChosen.Subscribe(&popup, &PopupShopBall::OnClickPage);
    // The other direction of the link: when the popup shows a page by itself, the tab bar follows.
    popup.onPageShown.Subscribe(tabs.bar.Get(), &TabBar::Select);
    // Holds the title by its own reference, as the frame is a local that ends with this function.
    popup.onPageShown.Subscribe(
        &popup, [title = Ref<Text>(*frame.page.title)](int page) { title->text = page == 0 ? "Balls" : "Trails"; });
    popup.buttonUpgrade = MenuButton(frame.sheet, "Upgrade", icon::kUpgrade, tone::kGreen)
                              .CenteredOn(TopRight, {-130, 200})
                              .Bind(popup, &PopupShopBall::OnClickButtonUpgrade);

    popup.BallRigidbody = ball;
    BuildTrailStage(popup, ui);
    return popup;
}

}  // namespace

void BuildBallShop(const ScreenContext& context) {
    GameUI& ui = context.ui;
    // Fetched now and copied into the recipe below, which runs when the context may be gone.
    const Ref<RigidBody> ball = context.rig.ball.Object().Get<RigidBody>();
    ui.popupShopBall.build = BuildWhenWanted<PopupShopBall>(
        context.pages, "BallShopPlace",
        [&ui, ball](Node place) -> PopupShopBall& { return BuildPage(place, ui, ball); });
    context.Entry(MenuEntry::Balls).Bind(ui, &GameUI::BTN_SHopBall);
}

}  // namespace orb
