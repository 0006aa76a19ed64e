/*
 * Builds the two popups that end a level: one for a normal level, with a gauge and a swinging
 * needle, and one for a bonus level, with a multiplier tag. Both start from the same card with
 * confetti and a picture stage, then add their popup component, and the shared helpers write the
 * labels and buttons into that component. The component therefore has to be on the card before the
 * helpers run.
 */
#include "content/meta/popup_pieces.h"
#include "content/meta/screens/screens.h"
#include "content/meta/watchers.h"
#include "meta/popups/popup_complete.h"
#include "meta/popups/popup_complete_bonus.h"

namespace orb {
namespace {

using namespace kit;

// Height of the needle's box above the middle of the gauge. The picture hangs 42 lower, so its
// centre is at 92, while the bands, 116 high, end at 58.
constexpr float kNeedleHeight = 134;
constexpr Vector2 kClaimSize{700, 170};

/// A popup with confetti, and the stage for its picture.
std::pair<PopupView, Node> Celebration(Node layer, std::string name, std::string title, const PopupStyle& style) {
    const auto card = Popup(layer, std::move(name), std::move(title), style);
    MakeScreen(card);
    card.card.At({0, -70});  // Clear of the counters.
    Confetti(card);
    const Node stage = Box(card, "Picture").Size(800, 410);
    Sunburst(stage, 800);
    return {card, stage};
}

// The label starts empty and is handed to the popup through LevelReward, the base that both popups
// share.
AmountView BuildAmount(Node card, LevelReward& popup) {
    const auto amount = Amount(card, icon::kCoin, "", type::kHeadline);
    popup.txt_coinbonus = amount.label;
    return amount;
}

// A template because the buttons bind to methods of the concrete popup, which T names. T needs
// Btn_X2Claim, btn_Nothank and the fields that are set here.
template <class T>
OfferButtonView BuildButtons(Node card, T& popup, std::string claimText) {
    // A box of fixed size, so the card keeps its layout when the claim button gives way to the
    // praise.
    const Node place = Box(card, "Offer").Size(kClaimSize.x, kClaimSize.y + 20);
    const auto claim = TicketOrAdButton(place, std::move(claimText)).Size(kClaimSize.x, kClaimSize.y).At(Bottom);
    popup.btn_x2claim = claim.Named("Claim").Bind(popup, &T::Btn_X2Claim).WithSound();
    const Node praise = Label(place, "Well done!", type::kHeadline.Colored(color::kGood));
    // The praise is a sibling of the button, not a child, or it would vanish together with it.
    ShowWhile(praise, [&button = claim.Object()] { return !button.IsActive(); });
    popup.lives = LivesRefillTag(claim);

    const auto decline = DeclineButton(card);
    decline.button.Bind(popup, &T::btn_Nothank).WithSound();
    popup.btn_nothank = decline;
    return claim;
}

// Lays the bands from the middle outwards, so the reaches in kBands have to rise, and there may be
// no more of them than tones here. With reaches of 50 and 120, the first band is 100 wide at 0,
// and the second is 70 wide at 85 and at -85.
void BuildBands(Node gauge) {
    constexpr Tone kTones[] = {tone::kPink, tone::kOrange, tone::kGold, tone::kGreen};
    Picture(gauge, skin::Panel(tone::kNight)).Size(2 * PopupComplete::distanceMove + 36, 152).At({0, -5});
    // A negative start makes the first band span both sides of the middle. It also marks that band
    // for the break below, which keeps it from being drawn twice.
    float inner = -PopupComplete::kBands[0].reach;
    const Tone* tone = kTones;
    for (const auto& [reach, multiplier] : PopupComplete::kBands) {
        for (const float side : {1.0f, -1.0f}) {
            const auto band = Picture(gauge, skin::Panel(*tone)).Size(reach - inner, 116);
            band.At({side * (reach + inner) / 2, 0})->borderScale = 0.5f;
            Caption(band, "x" + std::to_string(multiplier), type::kHeading, tone->ink).Fill({6, 6, 0, 12});
            if (inner < 0) break;
        }
        inner = reach;
        ++tone;
    }
}

void BuildGauge(Node card, PopupComplete& popup) {
    // The outer box holds the place in the card, so the gauge can be shifted and sprung inside it.
    const Node gauge = Box(Box(card, "GaugePlace").Size(840, 200), "Gauge").At({0, -36});
    SpringIn(gauge);
    BuildBands(gauge);
    const Node needle = Box(gauge, "Needle").At({0, kNeedleHeight});
    Icon(needle, Sprite("pictures/needle"), 104).At({0, -42});
    popup.obj_spin = gauge;
    popup.img_spin = needle;
    // One lap goes from the middle to one end, through the middle at 0.5 to the other end, and
    // back. It starts and ends at 0, so laps join without a jump.
    popup.needleCurve = Curve::Linear({{0, 0}, {0.25f, 1}, {0.75f, -1}, {1, 0}});
}

/// Puts the amount, with its coin, after the button's word.
Part<Text> AppendAmount(const OfferButtonView& claim) {
    // The amount becomes a sibling of the button's word. The parent is dereferenced unchecked, so
    // the label has to have one.
    const Node face = *claim.label.Object().Parent();
    return Caption(face, "", type::kNumber.Sized(68).Colored(color::kGold), tone::kGreen.ink);
}

}  // namespace

void BuildLevelComplete(const ScreenContext& context) {
    const auto [card, stage] = Celebration(context.popups, "LevelComplete", "Level complete!", {.width = 980});
    auto& popup = card.Add<PopupComplete>();
    context.ui.pn_LevelComplete = card;

    Icon(stage, Sprite("pictures/finish_flags"), 780);
    OwnBallIcon(stage, 250).At({0, -20}).Bobbing();
    Sparkles(stage, {760, 400});
    popup.txt_objexp = Amount(stage, icon::kPass, "+1", type::kTitle).CenteredOn(BottomRight, {-70, 40});

    BuildAmount(card, popup);
    BuildGauge(card, popup);
    popup.txtbtn = AppendAmount(BuildButtons(card, popup, "Claim"));
}

void BuildBonusComplete(const ScreenContext& context) {
    const auto [card, stage] = Celebration(context.popups, "BonusComplete", "Bonus complete!",
                                           {.width = 940, .frame = tone::kPurple, .ribbon = tone::kOrange});
    auto& popup = card.Add<PopupCompleteBonus>();
    context.ui.pn_LevelCompleteBonus = card;

    Icon(stage, Sprite("pictures/coin_sack"), 470).Bobbing();
    Sparkles(stage, {700, 400});
    popup.multiplier = Tag(stage, "").Size(210, 120).At({250, 130}).Turned(-10).Pulsing().label;

    BuildAmount(card, popup);
    BuildButtons(card, popup, "Claim x2");
}

}  // namespace orb
