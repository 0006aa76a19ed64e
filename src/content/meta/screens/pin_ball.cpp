/*
 * Builds the pin-ball page, which shows a small 3D world of its own as a picture among normal
 * widgets. BuildWorld makes the board, camera and piggy bank and subscribes the popup to their
 * events; the other helpers then lay bars, labels, buttons and the prize popup over and around the
 * picture. Signs on the picture are placed by projecting points of the board. The page is handed
 * over as a builder, for use when it is wanted.
 */
#include "meta/popups/pin_ball/pin_ball.h"

#include "content/meta/pin_ball/board.h"
#include "content/meta/pin_ball/piggy_bank.h"
#include "content/meta/popup_pieces.h"
#include "content/meta/screens/screens.h"
#include "engine/anim/animator.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/scene.h"
#include "meta/data/data_user.h"
#include "meta/popups/pin_ball/break_pig.h"
#include "meta/popups/pin_ball/popup_pin_ball.h"

namespace orb {
namespace {

using namespace kit;

constexpr Vector2 kPictureSize{1040, 1260};

/// Where a point of the board is seen in its picture.
Vector2 InPicture(const Vector3& point) {
    // Projected points are in units of the picture's height, so x is scaled by the height too. A
    // projected (0.25, -0.1) lands at (315, -126).
    return pinball::Project(point) * kPictureSize.y;
}

// Adds four states to the holder, named by the prefix and the state, such as "Rw1Idle". The prefix
// has to be the one kept in the prize's clips.
void AnimateHolder(Animator& animator, const std::string& clips, SceneObject& prize, SceneObject& tick) {
    auto& group = animator.Object().Add<CanvasGroup>();
    // Each state sets the tick and the alpha at time 0, so nothing is left over from the state
    // before it. A missed prize, for one, is dimmed to 0.35 and the next state undoes that.
    const auto pose = [&](const char* state, bool isWon, float alpha) -> AnimationClip& {
        return animator.State(clips + state)
            .Active(tick, {{0, isWon}})
            .Track<float>(&group, [&group](float value) { group.alpha = value; }, {{0, alpha}});
    };
    pose("Idle", false, 1).Scale(prize, {{0, 1}, {0.7f, 0.92f}, {1.4f, 1}}).Looping();
    pose("Fly", true, 1).Scale(prize, {{0, 1}, {0.25f, 1.6f, Ease::OutBack}, {0.7f, 1}});
    pose("Complete", true, 1).Scale(prize, {{0, 1}});
    pose("Missed", false, 0.35f).Scale(prize, {{0, 1}});
}

/// A bar with its prize at the outer end, and the same prize by its paddle. Gives the two icons.
std::vector<Ref<Image>> BuildPrize(Node bars, Node picture, PinBall::Prize& prize, float side, const Tone& tone) {
    // Side is -1 for left and 1 for right, and mirrors the layout. On the left, the holder is at
    // -240, its bar is moved 36 inwards, and the icon is 165 outwards, at -405 in all.
    const Node holder = Box(bars, "Prize").Size(440, 120).At({side * 240, 0});
    prize.bar = ProgressBar(holder, 0, tone).Size(360, 60).At({-side * 36, 0}).fill;
    const auto icon = Icon(holder, icon::kTicket, 124).At({side * 165, 0});
    const auto tick = Icon(icon, icon::kTick, 72).CenteredOn(BottomRight, {-14, 20});
    prize.holder = holder.Add<Animator>();
    prize.clips = side < 0 ? "Rw1" : "Rw2";
    AnimateHolder(*prize.holder, prize.clips, icon.Object(), tick.Object());
    return {icon, Icon(picture, icon::kTicket, 76).At(InPicture(pinball::PaddleSign(side)))};
}

void BuildTargetLabels(Node picture, PinBall& board) {
    // The coins for each target, from left to right by id. The labels stay empty here, and
    // txtcoinbonus needs a slot for each id.
    board.coinbonus = {80, 30, 20, 30, 80};
    for (int id = 0; id < std::ssize(board.coinbonus); ++id) {
        const Node sign = Box(picture, "Target").At(InPicture(pinball::TargetSign(id)));
        Icon(sign, icon::kCoin, 44).At({-36, 0});
        board.txtcoinbonus[id] = Label(sign, "", type::kLabel).At({20, 0});
    }
}

void BuildPot(Node picture, PinBall& board) {
    const float row = InPicture(pinball::kPiggyBankPlace).y;
    const auto bar = ProgressBar(picture, 0, tone::kPink).Size(310, 66).At({-310, row});
    board.barAll = bar.fill;
    board.txtAll = bar.label;

    const auto pot = Counter(picture, "Pot", icon::kCoin).Size(290, 80).At({320, row});
    board.txtCoinPinBall = pot.label;
    // Points the fly effect at the coins in the pot, not at another count of the player. It gives
    // a reference, so the effect reaches the stored number itself.
    const auto inPot = [](Data_User& player) -> int& { return player.pinBall.coin; };
    board.coins = BuildFlyEffect(picture, {"CoinPinBall", inPot, icon::kCoin, 70, "coin_land"}, pot.icon);
    board.coins->xRan = {-70, 70};
    board.coins->yRan = {0, 110};
    board.coins->onLanding.Subscribe(&board, &PinBall::LoadTxtCoinBonus);
}

// Two of the row's buttons take 920 of the picture's width of 1040, and three would need 1380, so
// the row is not meant to show them all together.
void BuildButtons(Node column, PopupPinBall& popup) {
    const Node row = Row(column).Height(150);
    popup.btnFalling = MainButton(row, "Drop").Size(460, 150).Bind(popup, &PopupPinBall::BTNFalling).WithSound();
    const auto more = OfferButton(row, "+3 balls", tone::kBlue).Named("MoreBalls").Size(460, 150);
    popup.btnFallingx3 = more.Bind(popup, &PopupPinBall::BTNFallingx3).WithSound();
    const auto smash = OfferButton(row, "Break", tone::kOrange).Size(460, 150);
    popup.btnBreak = smash.Bind(popup, &PopupPinBall::BTNBreak).WithSound().Pulsing();

    const auto leave = DeclineButton(column);
    leave.button.Bind(popup, &PopupPinBall::BTNNothank).WithSound();
    popup.btnNothank = leave;
}

void BuildPrizes(Node layer, PopupPinBall& popup) {
    const auto card =
        Popup(layer, "PiggyBankPrizes", "It's all yours!", {.frame = tone::kPink, .ribbon = tone::kOrange});
    Confetti(card);
    popup.popupRw = card;
    Showcase(card, Sprite("pictures/coin_sack"), 420);
    popup.txt_coin = Amount(card, icon::kCoin, "", type::kHeadline).label;

    // Built without a sprite. The icon joins ballPrizeIcons, so it can be given the same ball as
    // the icons on the page.
    const auto ball = Amount(card, {}, "");
    popup.rw1 = ball;
    popup.txt_ball = ball.label;
    popup.ballPrizeIcons.push_back(ball.icon);
    popup.rw2 = Amount(card, icon::kTicket, "+" + std::to_string(PopupPinBall::kTicketPrize));
    MainButton(card, "Claim").Bind(popup, &PopupPinBall::BTNClaim).WithSound();
}

// The world has a root of its own in the scene and is no child of the page, so hiding the page
// does not hide it. The popup keeps the root for that.
void BuildWorld(PopupPinBall& popup) {
    SceneObject& view = Scene::Create("PinBallView");
    popup.pinballview = view;
    popup.board = pinball::BuildBoard(view);
    popup.camera = pinball::BuildCamera(view);
    popup.breakPig = pinball::BuildPiggyBank(view);
    popup.Pinball = popup.breakPig->Object().Require<Animator>();
    popup.board->onLanded.Subscribe(&popup, &PopupPinBall::EndFalling);
    popup.breakPig->onBroken.Subscribe(&popup, &PopupPinBall::EndBreak);
}

SceneObject& BuildPage(Node place) {
    const Node page = Stage(place, "PinBall", "Pin-ball", tone::kBlue);
    MakeScreen(page);
    auto& popup = page.Add<PopupPinBall>();
    // Comes first, since the steps below reach into the board that it makes.
    BuildWorld(popup);

    const Node column = Column(page, space::kTight);
    const Node bars = Box(column, "Prizes").Size(kPictureSize.x, 110);
    const auto picture = Picture(column, {}).Named("Board").Size(kPictureSize.x, kPictureSize.y);
    popup.previewImage = picture;
    popup.coinPrize = icon::kCoinPile;
    // This assignment replaces the whole list, so it has to come before BuildPrizes, which appends
    // one more icon. The right side's icons are dropped, and the ticket stays on them.
    popup.ballPrizeIcons = BuildPrize(bars, picture, popup.board->rwL, -1, pinball::kLeftTone);
    BuildPrize(bars, picture, popup.board->rwR, 1, pinball::kRightTone);
    BuildTargetLabels(picture, *popup.board);
    BuildPot(picture, *popup.board);

    // Added to the picture after the labels and the pot, so it lies over them.
    const Node note = AsRow(Panel(picture, tone::kCream), 0, {40, 40, 26, 40}).At({0, 60});
    Label(note, "The piggy bank is full!\nBreak it now, or lose all that is in it.", type::kBody);
    SpringIn(note);
    popup.txtnote = note;
    BuildButtons(column, popup);
    BuildPrizes(page.Object(), popup);
    return page.Object();
}

}  // namespace

void BuildPinBall(const ScreenContext& context) {
    context.ui.pnPinBall.build = BuildWhenWanted<SceneObject>(context.pages, "PinBallPlace", BuildPage);
}

}  // namespace orb
