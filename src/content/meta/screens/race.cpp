/*
 * Sets up racing in two independent halves, the racers in the scene and the popup with the result.
 * The player's side is made at once: an object that follows the ball, with a place label, a magnet
 * label and a recorder player. Opponents are not made here; the loader is given BuildOpponent as a
 * template instead. The popup's texts start empty, and its LevelRace_Complete holds them along
 * with the buttons.
 */
#include "content/kit/kit.h"
#include "content/meta/popup_pieces.h"
#include "content/meta/screen_context.h"
#include "content/meta/watchers.h"
#include "content/stage/play_rig.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "meta/game_play.h"
#include "meta/menu/game_ui.h"
#include "meta/race/level_race_complete.h"
#include "meta/race/place_label.h"
#include "meta/race/race_ball.h"
#include "play/ball/ball_behaviour.h"
#include "play/ball/ball_rolv.h"
#include "play/recording/tutorial_record_control.h"

namespace orb {
namespace {

using namespace kit;

/// The place that floats over a racer, `width` units wide.
SceneObject& AddPlaceLabel(SceneObject& parent, GameRecorderPlayer& racer, const Tone& tone, float width) {
    // The label is laid out on a canvas of 190 by 120 and then shrunk to world units. An
    // opponent's, 0.75 wide, has a scale of 0.75 / 190, about 0.0039, and so stands about 0.47
    // high.
    constexpr Vector2 kSize{190, 120};
    // The follow camera passes racers close by. Measured from the canvas's reach, a label's width all round it.
    constexpr float kClearance = 1;
    SceneObject& label = parent.AddChild("Place").SetActive(false);
    Canvas::AddTo(label, {.mode = CanvasMode::World, .clearance = kClearance}).Transform().SetSize(kSize);
    label.SetLocalScale(Vector3(width / kSize.x));
    auto& place = label.Add<PlaceLabel>();
    // PlaceLabel is given world units, not canvas units, so this has to use the same factor as the
    // scale above.
    place.size = kSize * (width / kSize.x);
    place.fade = label.Add<CanvasGroup>();

    // Later children are drawn in front: the gold plate covers the plain one when it is on, and
    // the two texts stay readable over either.
    racer.img_Crown = Picture(label, skin::Button(tone)).Fill();
    const auto leader = Picture(label, skin::Button(tone::kGold)).Fill();
    Icon(leader, icon::kCrown, 120).CenteredOn(Top, {0, 40});
    racer.img_Crown1 = leader;
    place.crown = leader;
    // In world units again: 70 canvas units are about 0.28 on a label 0.75 wide.
    place.crownHeight = 70 * (width / kSize.x);
    racer.txt_number = Label(label, "", type::kTitle).Size(70, 100).At({-38, 8});
    racer.txt_stt = Label(label, "", type::kLabel).Size(80, 60).At({36, 2});
    return label;
}

// Fills one opponent's root. The recorder player and the RaceBall point at each other, so both
// links must be set. The label hangs from the root and not from the ball, so it does not inherit
// the ball's own turning.
void BuildOpponent(SceneObject& root) {
    auto& racer = root.Add<RaceBall>();
    SceneObject& run = root.AddChild("Run");
    racer.playerAI = run.Add<GameRecorderPlayer>();
    racer.playerAI->ballBehaviour = run.Add<GhostBall>();
    racer.playerAI->raceball = racer;
    racer.Ball = root.AddChild("Ball");
    racer.Ball->Add<Init_ball>().Parent = racer.Ball;
    racer.img_race = AddPlaceLabel(root, *racer.playerAI, tone::kNight, 0.75f);
}

/// A magnet that stands on the ball, facing the camera, while one runs.
SceneObject& AddMagnetLabel(SceneObject& parent, const BallRolv& model) {
    constexpr Vector2 kSize{120, 120};
    constexpr float kWidth = 0.45f;
    SceneObject& label = parent.AddChild("MagnetLabel");
    Canvas::AddTo(label, {.mode = CanvasMode::World, .clearance = 1}).Transform().SetSize(kSize);
    label.SetLocalScale(Vector3(kWidth / kSize.x));
    // The label's place is the top of the ball: the magnet stands on it rather than over its middle.
    Icon(label, icon::kMagnet, kSize.x).CenteredOn(Center, {0, kSize.y / 2});
    // The condition keeps a reference to the model, which therefore has to outlive the label.
    ShowWhile(label, [&model] { return model.check_magnet; });
    return label;
}

void BuildRaceControl(const ScreenContext& context) {
    SceneObject& object = Scene::Create("BallFollow");
    auto& follow = object.Add<BallFollow>();
    auto& player = object.Add<GameRecorderPlayer>();
    player.isplayer = true;
    follow.target = context.rig.ball.Object();
    follow.img_race = AddPlaceLabel(object, player, tone::kGreen, 0.5f);
    // AddPlaceLabel gives back only the scene object, so its PlaceLabel is looked up again to mark
    // it as the player's.
    follow.img_race->Require<PlaceLabel>().isPlayer = true;
    follow.img_magnet = AddMagnetLabel(object, context.rig.model);

    context.loader.Player = player;
    context.loader.racingControl = Scene::Create("RacingControl").Add<TutorialRecordControl>();
    context.loader.ballrace_Templates = {"Opponent", BuildOpponent};
}

void BuildRaceResult(const ScreenContext& context) {
    const auto card = Popup(context.popups, "RaceResult", "Race complete", {.ribbon = tone::kOrange});
    MakeScreen(card);
    context.ui.pn_RaceComplete = card;
    auto& result = card.Add<LevelRace_Complete>();

    const auto trophy = Showcase(card, icon::kTrophy, 420);
    // The place is written on a red badge that is a child of the trophy, and so moves with it.
    result.txt_place =
        Label(Picture(trophy, skin::Round(tone::kRed)).Size(150).CenteredOn(BottomRight, {-30, 50}), "", type::kTitle)
            .At({0, 6});
    const Node prize = Row(card, space::kTight);
    result.txt_coinbonus = Label(prize, "", type::kTitle);
    Icon(prize, icon::kCoin);

    // A box of fixed size, not a column: each button is held to its own edge, Claim to the top and
    // No thanks to the bottom, so neither shifts if the other is hidden.
    const Node actions = Box(card, "Actions").Size(720, 340);
    const auto claim = TicketOrAdButton(actions, "Claim x2")
                           .Named("ClaimDouble")
                           .At(Top, {0, -40})  // Room above for the lives that it gives back.
                           .Bind(result, &LevelRace_Complete::Btn_X2Claim);
    result.btn_x2claim = claim;
    result.lives = LivesRefillTag(claim);
    result.btn_nothank = QuietButton(actions, "No thanks").At(Bottom).Bind(result, &LevelRace_Complete::btn_Nothank);
    Confetti(card.Object());
}

}  // namespace

void BuildRace(const ScreenContext& context) {
    BuildRaceControl(context);
    BuildRaceResult(context);
}

}  // namespace orb
