/*
 * Builds the screens that the local ad service and the toasts appear on. The full-screen ad and
 * the banner differ in layout, but both carry a `HouseAdFace` with the same tips and give it a
 * picture, a headline and a line to fill. The builders wire buttons to the components and hand out
 * references; showing and hiding is left to whoever holds them. Each canvas hangs under the given
 * parent and so shares its lifetime.
 */
#include "content/services/ad_screens.h"

#include "content/services/service_canvas.h"
#include "engine/ui/modal_screen.h"
#include "services/local/house_ad_screen.h"
#include "services/local/house_banner.h"
#include "services/toaster.h"

namespace orb {
namespace {

using namespace kit;

constexpr float kBannerHeight = 124;

std::vector<HouseAd> Tips() {
    return {{icon::kMagnet, "Magnetic!", "A magnet pulls in the coins around your ball."},
            {icon::kChest, "Three keys", "Find three keys to open the chest room."},
            {icon::kTicket, "Skip the wait", "A ticket gets you a reward without an ad."},
            {icon::kCalendar, "Daily bonus", "Come back every day for another present."},
            {icon::kShop, "Roll in style", "Spend your coins on balls, trails and skies."},
            {icon::kHand, "Easy does it", "Drag against the roll to brake before a bend."}};
}

// Gives the face its tips alone. The caller still has to set `picture`, `headline` and `line`, as
// both builders below do.
HouseAdFace& AddFace(Node node) {
    auto& face = node.Add<HouseAdFace>();
    face.ads = Tips();
    return face;
}

void BuildAdFoot(Node card, HouseAdScreen& screen) {
    const Node foot = Box(card, "Foot").Size(640, 170);
    // Leaving and collecting both end in `Close`, so the button itself does not tell the screen
    // whether a reward was earned.
    screen.continueButton = MainButton(foot, "Continue").Named("LeaveAd").Bind(screen, &HouseAdScreen::Close);
    screen.collectButton = MainButton(foot, "Collect")
                               .WithIcon(icon::kGift)
                               .Named("CollectReward")
                               .Pulsing()
                               .Bind(screen, &HouseAdScreen::Close);
    const BarView bar = ProgressBar(foot, 0, tone::kGold).Size(640, 100);
    // Three references into one bar: the whole of it, the part that fills, and the text.
    screen.countdown = bar;
    screen.countdownBar = bar.fill;
    screen.countdownLabel = bar.label;
}

// Puts the toast banner behind the `IToaster` interface, so that callers need not know of the
// canvas. It registers when it is created, and needs `banner` set before the first message.
class Toaster final : public Component, public IToaster {
public:
    Ref<ToastBanner> banner;

    void Show(const std::string& message) override { banner->Show(message); }
    void OnCreate() override { IToaster::Register(*this); }
};

}  // namespace

HouseAdScreen& BuildHouseAdScreen(SceneObject& parent) {
    const Node canvas = ServiceCanvas(parent.AddChild("HouseAd"), service_order::kAd).Hidden();
    auto& screen = canvas.Add<HouseAdScreen>();
    // The back action takes the same path as the buttons, so any rule about when the ad may be
    // left belongs in `Close`. Game time stands still for as long as the ad is up.
    canvas.Add<ModalScreen>(ModalScreen::GameTime::StandsStill).onBack.Subscribe(&screen, &HouseAdScreen::Close);
    Backdrop(canvas, tone::kPurple);

    const PopupView card = Popup(canvas, "Tip", "Orbfall tip", {.ribbon = tone::kOrange, .dimmed = false});
    card.CloseButton("CloseAd").Bind(screen, &HouseAdScreen::Close);
    Tag(card.card, "AD", tone::kNight).At(TopLeft, {56, -110});
    HouseAdFace& face = AddFace(canvas);
    screen.face = face;
    face.picture = Showcase(card, icon::kMagnet);
    face.headline = Label(card, "", type::kTitle);
    face.line = Label(card, "", type::kBody).Size(680, 116);
    QuietButton(card, "Next tip").Bind(screen, &HouseAdScreen::Click);
    BuildAdFoot(card, screen);
    return screen;
}

HouseBanner& BuildHouseBanner(SceneObject& parent) {
    // On the canvas itself: the strip stands outside the safe area, out of which it takes its room.
    const Node canvas = ServiceCanvas(parent.AddChild("HouseBanner"), service_order::kBanner).Object();
    // The strip is hidden, not the canvas, and the banner component sits on the strip; showing the
    // banner means activating the strip.
    const auto strip = Picture(canvas, {}, tone::kNight.dark).Named("Banner").Across(Bottom, kBannerHeight).Hidden();
    auto& banner = strip.Add<HouseBanner>();
    // The whole strip is the button. A pressed scale of 1 keeps it from shrinking away from the
    // screen's edges under a finger.
    Tappable(strip).Bind(banner, &HouseBanner::Click).GetButton().pressedScale = 1;
    Picture(strip, {}, tone::kNight.light).Across(Top, 6);

    const Node content = Box(strip, "Content").Size(1020, kBannerHeight);
    HouseAdFace& face = AddFace(strip);
    banner.face = face;
    face.picture = Icon(content, icon::kMagnet, 92).At(Left, {0, -3});
    // The insets are left, right, top and bottom. Of the 124 in height the headline takes 14 to 64
    // and the line below takes 64 to 112, so they meet without overlapping; a new banner height
    // needs new insets. The 116 at the left clears the icon, which is 92 wide.
    face.headline = Caption(content, "", type::kSmall.Colored(color::kGold)).Fill({116, 170, 14, 60}).Aligned(Left);
    face.line = Caption(content, "", type::kNote.Colored(kWhite)).Fill({116, 170, 64, 12}).Aligned(Left);
    Tag(content, "AD", tone::kQuiet).At(Right, {0, -3});
    return banner;
}

SceneObject& BuildAdShield(SceneObject& parent) {
    const Node canvas = ServiceCanvas(parent.AddChild("AdShield"), service_order::kShield).Hidden();
    // Unlike the ad, the shield lets game time run, and it gives the back action nothing to do.
    canvas.Add<ModalScreen>(ModalScreen::GameTime::Runs);
    Dimmer(canvas);
    const Node column = Column(canvas);
    Icon(column, icon::kAd, 260);
    Label(column, "Ad break", type::kTitle);
    Spinner(column, 110);
    return canvas.Object();
}

void BuildToaster(SceneObject& parent) {
    const Node canvas = ServiceCanvas(parent.AddChild("Toasts"), order::kToast);
    // The right side is evaluated first, so the toast exists before the `Toaster` is added and
    // registers itself.
    canvas.Add<Toaster>().banner = Toast(canvas);
}

}  // namespace orb
