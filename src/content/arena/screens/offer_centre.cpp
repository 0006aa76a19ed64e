/*
 * Builds the window of ways to win free lives, its error card and the button in the top bar that
 * belongs to it. A daily gift stands beside a list of three offers. Both kinds pass through
 * AsOffer, which turns a panel into an item that reports taps to the centre. Texts left empty here
 * are for later code to fill. The user interface keeps the centre and the button, while the centre
 * keeps its items and the error card.
 */
#include "content/arena/screens/pieces.h"
#include "ui/dialogs/button_notifications.h"
#include "ui/dialogs/dialog_notifications.h"

namespace orb {

using namespace kit;

namespace {

// Height of the gift card and of the list beside it. Their widths, 560 and 880, leave 180 of the
// window's 1620 for gaps and margins.
constexpr float kHeight = 680;
constexpr float kSlotPitch = 216;

// The tap handler holds references to the centre and the item, so both must live as long as the
// button. The caller makes the amount first, since its icon and label go into the item.
NotificationItem& AsOffer(DialogNotifications& centre, Node panel, NotificationName name, const AmountView& reward) {
    auto& item = AsDisplay<NotificationItem>(panel);
    item.notificationName = name;
    item.buttonSelf = Tappable(panel).Bind(centre, [&] { centre.OnNotification(item); });
    item.buttonSelf->greyWhenDisabled = false;
    item.iconQuantity = reward.icon;
    item.labelQuantity = reward.label;
    return item;
}

void BuildDailyCard(DialogNotifications& centre, Node row) {
    const auto panel = Panel(row, tone::kPurple).Named("DailyGift").Size(560, kHeight);
    Sunburst(panel, 520).At({0, 70});
    const AmountView reward = Amount(panel, icon::kLife, "").CenteredOn(Bottom, {0, 190});
    auto& item = AsOffer(centre, panel, NotificationName::DailyReward, reward);
    item.labelTitle = Label(panel, "Daily gift", type::kHeading).CenteredOn(Top, {0, -72});
    item.iconMain = Icon(panel, icon::kGift, 290).At({0, 70}).Bobbing();
    item.labelDescription = Label(panel, "", type::kNumber.Sized(56).Colored(color::kGold)).CenteredOn(Bottom, {0, 84});
    centre.notificationLives = item;
}

struct ListedOffer {
    NotificationName name;
    const char* title;
    const char* description;
    Art picture;
    int slot;
};

NotificationItem& BuildListedCard(DialogNotifications& centre, Node list, const ListedOffer& offer) {
    const auto panel = Panel(list, tone::kBlue).Named(offer.title).Size(820, 200);
    // Slots 0, 1 and 2 stand at 216, 0 and -216. Cards 200 high leave 16 between them and, in a
    // list 680 high, 24 at the top and bottom.
    panel.At({0, kSlotPitch * static_cast<float>(1 - offer.slot)});
    const AmountView reward = Amount(panel, icon::kLife, "", type::kHeading).At(Right, {-60, 6});
    auto& item = AsOffer(centre, panel, offer.name, reward);
    // Listed offers start hidden, unlike the daily gift, so that they do not cover the sentence
    // for an empty list.
    panel.Object().Require<CanvasGroup>().alpha = 0;
    item.iconMain = Icon(panel, offer.picture, 120).At(Left, {36, 8});
    item.labelTitle = Label(panel, offer.title, type::kHeading.Sized(54)).At(Left, {180, 40});
    item.labelDescription = Label(panel, offer.description, type::kSmall).At(Left, {180, -28});
    // The std::string is needed because two C strings cannot be added.
    const auto dismiss = IconButton(panel, std::string("Dismiss") + offer.title, icon::kClose, tone::kQuiet);
    dismiss.Size(72, 78).CenteredOn(TopRight, {-18, -22}).Bind(centre, [&] { centre.OnNotificationClose(item); });
    return item;
}

void BuildList(DialogNotifications& centre, Node row) {
    using enum NotificationName;
    const Node list = Plate(row, color::kRecess).Size(880, kHeight);
    const auto empty = Label(list, "No other offers right now.\nA new gift comes every day!", kSentence).At({0, -150});
    Icon(empty, icon::kCalendar, 260).CenteredOn(Top, {0, 180});
    centre.textNoNotifications = empty;
    centre.notificationFacebook =
        BuildListedCard(centre, list, {Facebook, "Facebook", "Tell your friends", icon::kShare, 0});
    centre.notificationTwitter =
        BuildListedCard(centre, list, {Twitter, "Twitter", "Spread the word", icon::kShare, 1});
    centre.notificationRewardedAd =
        BuildListedCard(centre, list, {RewardedAd, "Video", "Watch a short ad", icon::kAd, 2});
}

}  // namespace

void BuildOfferCentre(UserInterface& ui, Node layer) {
    const PopupView card = ShadedCard(layer, "OfferCentre", "Free lives", {.width = 1620});
    auto& centre = AsDialog<DialogNotifications>(card);
    ui.dialogNotifications = centre;
    Closing(card.CloseButton(), ui);
    const Node row = Row(card);
    BuildDailyCard(centre, row);
    BuildList(centre, row);

    const PopupView trouble = ShadedCard(layer, "OfferError", "Sorry", {.width = 1200, .ribbon = tone::kRed});
    auto& error = AsDialog<DialogNotificationsError>(trouble);
    centre.dialogNotificationsError = error;
    error.labelTitle = trouble.title;
    error.labelDescription = Notice(ui, trouble, Sprite("icons/offline"), "");
}

void BuildOffersButton(UserInterface& ui, Node layer) {
    // First in the top bar, where the level select's pages do not pass beneath it, and near enough to the edge that
    // its slide aside for a run takes it out of view.
    const IconButtonView view = IconButton(layer, "Offers", icon::kGift, tone::kPink).Size(116, 124);
    // Centred 84 from the left and 116 wide, the button covers 26 to 142, clear of the star
    // counter, which starts at 185.
    view.CenteredOn(TopLeft, {84, -78}).Bind(ui, &UserInterface::OnButtonNotifications).WithSound();
    auto& button = AsDisplay<ButtonNotifications>(view);
    ui.buttonNotifications = button;
    button.button = view;

    const auto badge = Icon(view, Sprite("icons/blank"), 60).CenteredOn(TopRight, {0, -30}).Pulsing();
    button.imageSelf = badge;
    // The sprite the badge starts with doubles as its look when off.
    button.spriteBadgeOff = badge->sprite;
    button.spriteBadgeOn = skin::Round(tone::kRed);
    button.badgeLabel = Caption(badge, "", type::kSmall.Sized(36), tone::kRed.ink).Fill({12, 12, 2, 11}).Hidden();
}

}  // namespace orb
