/*
 * Puts the game's main scene together: the play rig, the loader, the `GameUI`, and the canvases on
 * which the screens are built. Most of the work is handing references to `GameUI` and `GamePlay`,
 * whose fields are filled here. The rig comes first because the camera and the ball are wired into
 * it, and the screens come last because they receive everything else through a `ScreenContext`.
 */
#include "content/meta/collections/collections.h"
#include "content/meta/meta_scenes.h"
#include "content/meta/screens/frame.h"
#include "content/meta/screens/screens.h"
#include "content/stage/play_rig.h"
#include "engine/anim/animator.h"
#include "engine/render/scene_camera.h"
#include "meta/game_play.h"
#include "meta/meta_shell.h"
#include "meta/widgets/rotate.h"
#include "play/ball/ball_rolv.h"
#include "play/camera/orbit_camera.h"
#include "play/touch/touch_handler.h"

namespace orb {
namespace {

// The turntable starts disabled, so the object keeps still until something enables it.
Rotate& AddTurntable(SceneObject& object) {
    auto& turntable = object.Add<Rotate>();
    turntable.SetEnabled(false);
    return turntable;
}

/// The menu looks on from lower down than play does, which lifts the ball clear of the hint and the shops.
Animator& AddIdleDrift(SceneObject& joint) {
    constexpr float kPeriod = 10;
    const auto pose = [&joint](float turn) {
        // One turn is a full sine wave, so the pose at its end equals that at its start and the
        // loop shows no jump. At 2.5 of the 10 seconds `sway` is 1: 0.35 to the side, turned by -4
        // degrees.
        const float sway = std::sin(2 * kPi * turn);
        joint.SetLocalPosition({0.35f * sway, -1.1f, -0.3f}).SetLocalRotation(Euler(-2, -4 * sway, 0));
    };
    auto& drift = joint.Add<Animator>();
    drift.State("Idle").Track<float>(&joint, pose, {{0, 0}, {kPeriod, 1, Ease::Linear}}).Looping();
    return drift;
}

// Slips two joints between the rig and its camera. The idle drift overwrites the whole local
// position and rotation of its joint, so the turntable needs a joint of its own.
void WireCamera(GameUI& ui, OrbitCamera& rig) {
    SceneObject& pan = rig.Object().AddChild("Pan");
    SceneObject& drift = pan.AddChild("Drift");
    rig.camera->Object().SetParent(&drift, Keep::LocalPose);
    ui.camball = rig;
    ui.camview = rig.camera;
    ui.rota_map = AddTurntable(pan);
    ui.animcam = AddIdleDrift(drift);
}

void WireBall(GameUI& ui, GamePlay& loader, const PlayRig& rig) {
    // The rig's own skin goes first, to make room for the one that will be put under `BallParent`.
    rig.skin.DestroyNow();
    ui.BallContainer = rig.model.rotationParent->AddChild("BallContainer");
    ui.ball = loader.BallParent = ui.BallContainer->AddChild("BallParent");
    ui.rota_ball = AddTurntable(*ui.ball);
    ui.rota_ball->ball = true;
    // Hangs from the model's own object, not from `rotationParent`, so the trail is not a child of
    // the part that rolls.
    loader.TrailContainer = rig.model.Object().AddChild("TrailContainer");
}

// An entry's place in these lists is its id in the collection, so they must be filled in order and
// without gaps. A road and its pipe share one index.
void ListCollections(GameUI& ui, GamePlay& loader) {
    using namespace collections;
    for (int id = 0; id < std::ssize(Trails()); ++id) loader.assetReferenceTrails.emplace_back(TrailAddress(id));
    for (int id = 0; id < std::ssize(Skies()); ++id) ui.assetSkybox.emplace_back(SkyAddress(id));
    for (int id = 0; id < std::ssize(Roads()); ++id) {
        ui.txtRoad.emplace_back(RoadAddress(id));
        ui.txtpipe.emplace_back(PipeAddress(id));
    }
    ui.matRoad = MakeMaterial();
    ui.matPipe = MakeMaterial();
}

kit::Node Layer(std::string name, int order) {
    return kit::PortraitCanvas(Scene::Create(std::move(name)), order);
}

ScreenContext BuildFrame(GameUI& ui, GamePlay& loader, const PlayRig& rig) {
    using namespace kit;
    const Node base = Layer("HudCanvas", order::kHud);
    ui.GamePlayUI = Group(base, "GamePlayUI").Hidden();
    const Node hud = Group(*ui.GamePlayUI, "Hud");
    ui.pn_GamePlay = hud;
    // The status sits on the canvas itself, not in `GamePlayUI`, so hiding that group leaves it
    // alone.
    const Node keys = BuildStatus(base, ui);

    ui.MenuUI = Group(Layer("MenuCanvas", order::kMenu), "MenuUI");
    const Node menu = Group(*ui.MenuUI, "Menu");
    const Counters counters = BuildCounters(Layer("CountersCanvas", order::kTopBar), ui);
    // Braces evaluate their entries from first to last, so the layers are created in this order
    // and `BuildMenu` runs at the end.
    return {.ui = ui,
            .loader = loader,
            .rig = rig,
            .hud = hud,
            .menu = menu,
            .pages = Layer("Pages", order::kPage),
            .popups = Layer("Popups", order::kPopup),
            .effects = Layer("Effects", order::kEffects),
            .coins = counters.coins,
            .tickets = counters.tickets,
            .keys = keys,
            .entries = BuildMenu(menu, ui)};
}

}  // namespace

void BuildGamePlayScene() {
    const PlayRig rig = BuildPlayRig(kPortraitFieldOfView);
    auto& loader = Scene::Create("GamePlay").Add<GamePlay>();
    loader.ParentInit = Scene::Create("LEVEL").AddChild("ParentInit");
    loader.Object().Add<MetaShell>();

    auto& ui = Scene::Create("GameUI").Add<GameUI>();
    ui.touch = rig.touch;
    WireCamera(ui, rig.camera);
    WireBall(ui, loader, rig);
    // Must come before the screens are built, so that they find the lists and the two materials in
    // place.
    ListCollections(ui, loader);
    BuildScreens(BuildFrame(ui, loader, rig));
}

}  // namespace orb
