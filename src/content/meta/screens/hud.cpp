/*
 * Builds what is on screen during a run: pause and exit buttons, the coin count, the course
 * progress bar, the skip button and three texts that pop up. BuildHud places them on the HUD node
 * of the context and leaves in GameUI the pieces that are needed later. The pop texts are built
 * hidden, and GameUI gets their animators. A pop ends by the event at the end of its clip, or
 * through PopEnd if the clip was stopped before that.
 */
#include "content/meta/course_progress.h"
#include "content/meta/screens/frame.h"
#include "content/meta/screens/screens.h"
#include "content/meta/watchers.h"
#include "content/stage/play_rig.h"
#include "engine/anim/animator.h"
#include "meta/widgets/screen_helpers.h"
#include "play/run/game.h"

namespace orb {
namespace {

using namespace kit;

/// A pop that was cut short, as the screen under it was hidden, does not come back with the screen.
class PopEnd final : public Component {
public:
    // Catches a piece that is active while its clip is not running, which is the state left when
    // the clip stopped before its closing event.
    void OnFrame() override {
        if (!Object().Require<Animator>().IsPlaying()) Object().SetActive(false);
    }
};

/// Makes a piece spring up, rise and fade each time that it is played.
Animator& PopUp(Node piece, float seconds) {
    RectTransform& rect = piece.Hidden().Transform();
    // The resting place is read once, here, so a piece has to be placed with At before it is
    // handed to PopUp. Each play starts again from this point.
    const Vector2 from = rect.AnchoredPosition();
    auto& group = piece.Add<CanvasGroup>();
    auto& animator = piece.Add<Animator>();
    animator.playOnEnable = false;
    piece.Add<PopEnd>();
    const auto move = [&rect](Vector2 place) { rect.SetAnchoredPosition(place); };
    const auto fade = [&group](float alpha) { group.alpha = alpha; };
    // With 0.7 seconds, the piece grows from 0.4 to full size in 0.22 s, climbs 130 over the whole
    // clip, and fades from 0.49 s to 0.7 s.
    animator.State("Pop")
        .Scale(piece.Object(), {{0, 0.4f}, {0.22f, 1, Ease::OutBack}})
        .Track<Vector2>(&rect, move, {{0, from}, {seconds, from + Vector2(0, 130), Ease::OutQuad}})
        .Track<float>(&group, fade, {{0.7f * seconds, 1}, {seconds, 0}})
        .EventAt(seconds, &piece.Object().GetOrAdd<Active_obj>(), &Active_obj::Active_false);
    return animator;
}

void BuildPopTexts(Node hud, GameUI& ui) {
    const auto coin = Amount(hud, icon::kCoin, "", type::kHeading.Colored(color::kGold)).At({230, -220});
    // Added before PopUp, whose GetOrAdd then finds this component for the end event and does not
    // add a second one.
    auto& worth = coin.Add<Active_obj>();
    worth.txt = coin.label;
    worth.iscoin = true;
    ui.Templates_txtcoin = PopUp(coin, 0.7f);
    ui.Templates_txtkey = PopUp(Amount(hud, icon::kKey, "+1").At({-230, -220}), 1.2f);
    ui.Templates_txtcheckpoint =
        PopUp(Label(hud, "Checkpoint!", type::kHeadline.Colored(color::kGood)).At({0, 260}), 1.4f);
}

void BuildProgress(Node hud, GameUI& ui) {
    const auto bar = ProgressBar(hud).Size(540, 44).CenteredOn(Top, {-14, kProgressRow});
    Icon(bar, icon::kRaceFlag, 92).CenteredOn(Right, {8, 10});
    // CourseProgress drives the fill alone, while GameUI gets the whole bar with its frame and
    // flag.
    bar.Add<CourseProgress>().bar = bar.fill;
    ui.barball = bar;
}

void BuildSkip(Node hud, GameUI& ui, Game& game) {
    const auto skip = MenuButton(hud, "Skip", icon::kSkip, tone::kOrange).At(BottomRight, {-34, 90});
    skip.Bind(game, &Game::Skip_point).WithSound();
    skip.icon.Size(104).CenteredOn(Center, {0, 16});
    ui.btn_skip = skip;
    // The ad and ticket badges are centred on the same spot and would cover each other if both
    // were active.
    ui.iconAds = Icon(skip, icon::kAd, 76).CenteredOn(TopLeft, {14, -28});
    ui.objtickkettbtn = Icon(skip, icon::kTicket, 88).CenteredOn(TopLeft, {14, -28});
}

// Row 0 is at kCornerButtonPlace, and each further row is one button height and one gap lower. Y
// points up, hence the subtraction.
IconButtonView CornerButton(Node hud, std::string name, const Sprite& sprite, const Tone& tone, int row) {
    return IconButton(hud, std::move(name), sprite, tone)
        .Size(kCornerButtonSize.x, kCornerButtonSize.y)
        .At(TopLeft, kCornerButtonPlace - Vector2(0, row * (kCornerButtonSize.y + space::kGap)));
}

}  // namespace

void BuildHud(const ScreenContext& context) {
    GameUI& ui = context.ui;
    const Node hud = context.hud;
    CornerButton(hud, "Pause", icon::kPause, tone::kBlue, 0).Bind(ui, &GameUI::BTN_Pause);
    ui.Btn_exit = CornerButton(hud, "Exit", icon::kHome, tone::kRed, 1).Bind(ui, &GameUI::Btn_Exit);

    const auto coins = Counter(hud, "LevelCoins", icon::kCoin).Size(250, 80).At(TopRight, {-26, -50});
    ShowCount(coins.label, [&ui] { return ui.coin_cur; });

    BuildProgress(hud, ui);
    BuildSkip(hud, ui, context.rig.game);
    BuildPopTexts(hud, ui);
}

}  // namespace orb
