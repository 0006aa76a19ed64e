/*
 * Builds three separate pages: a meter that fills up to a gift, the opening of that gift, and a
 * box that unlocks a new ball. Each builder makes its page, adds the popup component, registers
 * one of them with GameUI, and then fills the component's fields as it lays out the column. The
 * three do not use each other's results, but share the spotlight and the room for an offer. On the
 * opening page the box's clip runs the show and ends by calling EventTrigger_Scripts::End.
 */
#include "content/meta/popup_pieces.h"
#include "content/meta/screens/screens.h"
#include "content/meta/watchers.h"
#include "engine/anim/animator.h"
#include "meta/popups/prizes/event_trigger_scripts.h"
#include "meta/popups/prizes/popup_gift.h"
#include "meta/popups/prizes/popup_gift_box.h"

namespace orb {
namespace {

using namespace kit;

// These three lie exactly over one another.
constexpr Art kWrapped{"pictures/gift_wrapped"};
constexpr Art kBody{"pictures/gift_body"};
constexpr Art kLid{"pictures/gift_lid"};
// The body and the lid must be drawn at this same size, or the lid would not sit on the box.
constexpr float kGiftSize = 720;
constexpr Vector2 kOfferSize{640, 164};

/// Room in a column for the gift, with rays behind it.
Node Spotlight(Node column) {
    // The box sets the room taken in the column. The rays are larger, 1450 against 1000 by 900,
    // and spill out behind the neighbouring rows.
    const Node place = Box(column, "Spotlight").Size(1000, 900);
    Sunburst(place, 1450);
    return place;
}

/// Keeps the room of a button that comes and goes.
Node OfferPlace(Node column) {
    return Box(column, "Offer").Size(kOfferSize.x, kOfferSize.y);
}

/// The box rattles and squats, and its lid flies off.
Animator& BuildOpeningBox(Node place) {
    // The moments when the lid comes off and when the clip is over. Several tracks share them, and
    // so stay in step when one is changed.
    constexpr float kBursts = 0.6f;
    constexpr float kEnd = 0.85f;
    const Node gift = Box(place, "Gift");
    Icon(gift, kBody, kGiftSize);
    SceneObject& lid = Icon(gift, kLid, kGiftSize).Object();
    SceneObject& box = gift.Object();
    // Binds to the lid's transform itself, so it stays valid after this function returns. The
    // offset is relative to the gift, and the lid also follows when the whole box moves.
    const auto lift = [&rect = RectTransform::Of(lid)](Vector2 offset) { rect.SetAnchoredPosition(offset); };
    const auto sink = [&rect = gift.Transform()](float y) { rect.SetAnchoredPosition({0, y}); };

    auto& animator = gift.Add<Animator>();
    // The lid hops up by 34 and is back at 0.35 seconds, the box settles at 0.7, and the equal
    // keys at 0.7 and 1.4 make a pause before the loop starts over. The single key at height 0
    // puts the box back if "GiftBox_Open" has left it 300 lower.
    animator.State("GiftBox_Idle")
        .Track<Vector2>(&lid, lift, {{0, {}}, {0.15f, {0, 34}}, {0.35f, {}}})
        .Track<float>(&box, sink, {{0, 0}})
        .Roll(lid, {{0, 0}, {0.15f, 4}, {0.35f, 0}})
        .Stretch(box, {{0, kOne}, {0.15f, {0.97f, 1.04f, 1}}, {0.4f, {1.03f, 0.97f, 1}}, {0.7f, kOne}, {1.4f, kOne}})
        .Looping();
    // The box shakes until 0.5 seconds and is squashed flattest at 0.6, when the sound plays and
    // the lid starts to fly. By 0.85 the lid is far up to the right, and the box has regained its
    // shape and sunk by 300. The closing event fires then, on a relay added to the gift for this
    // purpose.
    animator.State("GiftBox_Open")
        .Roll(box, {{0, 0}, {0.1f, 7}, {0.2f, -7}, {0.3f, 9}, {0.4f, -9}, {0.5f, 0}})
        .Stretch(box, {{0.3f, kOne}, {kBursts, {1.14f, 0.8f, 1}}, {kEnd, kOne, Ease::OutBack}})
        .Track<float>(&box, sink, {{kBursts, 0}, {kEnd, -300}})
        .Track<Vector2>(&lid, lift, {{kBursts, {}}, {kEnd, {1300, 1500}, Ease::Linear}})
        .Roll(lid, {{kBursts, 0}, {kEnd, -70}})
        .EventAt(kBursts, &box, Sound("gift_open"))
        .EventAt(kEnd, &gift.Add<EventTrigger_Scripts>(), &EventTrigger_Scripts::End);
    return animator;
}

void BuildBoxProgress(Node place, PopupGiftBox& popup) {
    const Node group = Box(place, "Progress").At({0, 0});
    // The gift, bar and target hang on this group, so the popup can move them as one.
    popup.progressBarTransform = group;
    Icon(group, kWrapped, 660).At({0, 90}).Wiggling();
    const auto bar = ProgressBar(group).Size(760, 96).At({-40, -350});
    popup.imgFill = bar.fill;
    popup.progressTxt = bar.label;
    // Covers the end of the bar: the bar reaches 340 to the right of the middle, and this disc
    // starts at 370 - 95 = 275. The picture in it is left empty for the popup to set.
    popup.targetImg = Icon(Picture(group, skin::Round(tone::kGold)).Size(190, 200).At({370, -350}), {}, 146).At({0, 8});
}

void BuildBoxPrize(Node place, PopupGiftBox& popup) {
    // The open box and the reward lie in the middle of the same place as the progress group, so
    // the popup has to show them in turn.
    popup.boxOpenImg = Icon(place, kBody, 660).At({0, 0});
    popup.rewardImg = Icon(place, {}, 600).At({0, 0});
    const Node stamp = Ribbon(place, "Unlocked!", tone::kGreen).Size(760, 170).At({0, -230}).Turned(8);
    // Lets the stamp fade as a whole, ribbon and text together.
    popup.targetAnimStamping = stamp.Add<CanvasGroup>();
    popup.fillSound = SoundClip::Load("gift_fill");
    popup.openSound = SoundClip::Load("gift_open");
    popup.unlockSound = SoundClip::Load("unlock");
}

}  // namespace

void BuildGiftMeter(const ScreenContext& context) {
    const Node page = Stage(context.pages, "GiftMeter", "Gift meter", tone::kBlue);
    MakeScreen(page);
    context.ui.pn_Gift = page;
    auto& popup = page.Add<PopupGift>();
    popup.audio = SoundClip::Load("gift_fill");

    const Node column = Column(page);
    Label(column, "Fill it to get a gift!", type::kTitle);
    const Node place = Spotlight(column);
    const Node gift = Box(place, "Gift").Bobbing();
    // A tinted copy of the gift lies under the full-coloured one. The upper copy is cut off from
    // the bottom up, so at a fill of 0.5 its lower half is bright and the rest shows the tint.
    Icon(gift, kWrapped, kGiftSize)->color = Color::Hex(0x5560b8);
    const auto meter = Icon(gift, kWrapped, kGiftSize);
    meter->fillMethod = FillMethod::FromBottom;
    popup.img_gift = meter;
    Sparkles(place, {800, 800});
    const Node percent = Row(column, 4);
    // The number is worked out from the meter's own fill, so the two agree without the popup
    // writing a text. It is rounded to the nearest whole: 0.456 shows as 46.
    ShowCount(Label(percent, "", type::kHeadline), [meter] { return std::lround(meter->fillAmount * 100); });
    Label(percent, "%", type::kHeadline);

    const auto more = TicketOrAdButton(OfferPlace(column), "+50%").Named("FillMeter").Size(kOfferSize.x, kOfferSize.y);
    popup.btn_reward = more.Bind(popup, &PopupGift::Btn_Accellerate).WithSound();
    SpringIn(more);
    const auto decline = DeclineButton(column).button;
    popup.btn_nothank = decline.Bind(popup, &PopupGift::Btn_nothank).WithSound();
}

void BuildGiftOpening(const ScreenContext& context) {
    const Node page = Stage(context.pages, "GiftOpening", "Your gift", tone::kBlue);
    MakeScreen(page);
    context.ui.pn_GiftOpen = page;
    auto& popup = page.Add<PopupGiftOpen>();
    popup.coin = Sprite("pictures/coin_sack");

    const Node column = Column(page);
    Label(column, "The meter is full!", type::kHeadline.Sized(96));
    const Node place = Spotlight(column).Height(1040);
    popup.gift_anim = BuildOpeningBox(place);
    Sparkles(place, {800, 800});
    // The picture, text and confetti are all inside this box, so showing it reveals the whole
    // prize at once and springs it in.
    const Node prize = Box(place, "Prize").Size(1000, 1000).At({0, 100});
    popup.prize = prize;
    popup.img_rw = Icon(prize, {}, 460).At({0, 0});
    // Above the picture, clear of the coins that burst from the middle of the screen.
    popup.txt = Label(prize, "", type::kHeadline).At({0, 360});
    Confetti(prize);
    SpringIn(prize);

    const auto open = TicketOrAdButton(OfferPlace(column), "Open").Size(kOfferSize.x, kOfferSize.y);
    popup.btn_reward = open.Bind(popup, &PopupGiftOpen::Btn_Opengift).WithSound().Pulsing();
    const auto decline = DeclineButton(column);
    decline.button.Bind(popup, &PopupGiftOpen::Btn_nothank).WithSound();
    popup.btn_nothank = decline;
}

void BuildGiftBox(const ScreenContext& context) {
    const Node page = Group(context.pages, "GiftBox");
    MakeScreen(page);
    auto& popup = page.Add<PopupGiftBox>();
    context.ui.popupGiftBox = popup;
    // This page is a bare group and not a Stage, so it brings its own backdrop. It is added before
    // the column to lie behind it.
    Backdrop(page, tone::kTeal);

    const Node column = Column(page);
    const Node heading = Box(column, "Heading").Size(900, 200);
    const Node place = Spotlight(column).Height(1040);
    // Stands in a box of fixed size, which keeps its room in the column however the banner itself
    // is moved or hidden.
    popup.imageBanner = Ribbon(heading, "A new ball!", tone::kOrange).Size(880, 190).At({0, 0});
    BuildBoxProgress(place, popup);
    BuildBoxPrize(place, popup);
    Sparkles(place, {800, 800});
    popup.effectConfetti = Confetti(page);
    // Here the confetti belongs to the page, and would otherwise go off when the page opens,
    // before anything is won. The popup has to start it.
    popup.effectConfetti->playOnEnable = false;

    const Node offers = OfferPlace(column);
    // Named by hand, since its label is empty until the popup writes one through getMoreTxt.
    const auto more = OfferButton(offers, "", tone::kBlue).Named("GetMore").Size(kOfferSize.x, kOfferSize.y);
    popup.getMoreBtn = more.Bind(popup, &PopupGiftBox::WatchAd).WithSound();
    popup.getMoreTxt = more.label;
    // Has the size and place of the "GetMore" button, so one of the two must be hidden while the
    // other is shown.
    const auto claim = OfferButton(offers, "Claim").Size(kOfferSize.x, kOfferSize.y);
    popup.receiveRewardBtn = claim.Bind(popup, &PopupGiftBox::ReceiveReward).WithSound();
    SpringIn(more);
    SpringIn(claim);
    const auto skip = DeclineButton(column);
    skip.button.Bind(popup, &PopupGiftBox::Skip).WithSound();
    popup.skipBtn = skip;
}

}  // namespace orb
