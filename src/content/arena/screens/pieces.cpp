/*
 * Puts together what the arena's dialogs share: lowered cards with or without a shade, notices,
 * rows of stars, time readouts and reward lines. ShadedCard builds on BareCard, and Notice adds
 * the button that closes the top dialog. The functions make their pieces at once and give back the
 * references that a dialog needs to change them later.
 */
#include "content/arena/screens/pieces.h"

#include "economy/economy_settings.h"
#include "ui/widgets/anchors.h"

namespace orb::kit {

PopupView BareCard(Node layer, std::string name, std::string title, PopupStyle style) {
    // The style is a copy, so one that a caller shares between cards stays as it was.
    style.dimmed = false;
    const PopupView popup = Popup(layer, std::move(name), std::move(title), style);
    RectTransform& card = RectTransform::Of(popup.card.Object());
    card.SetAnchoredPosition(card.AnchoredPosition() - Vector2{0, kCardLowered});
    return popup;
}

PopupView ShadedCard(Node layer, std::string name, std::string title, PopupStyle style) {
    constexpr float kShadeAlpha = 0.6f;
    constexpr float kOverhang = 4000;  ///< So that it covers the screen while its dialog is moved or scaled.
    const PopupView popup = BareCard(layer, std::move(name), std::move(title), style);
    const auto shade = Picture(popup.Object(), {}, color::kDim.WithAlpha(kShadeAlpha));
    // The negative padding pushes the edges outwards: over a parent 1920 wide the shade is 9920
    // wide, and at a quarter of its size still 2480. Index 0 puts it behind the card.
    shade.Named("Shade").Fill(Padding::All(-kOverhang)).Object().SetSiblingIndex(0);
    return popup;
}

Part<Text> Notice(UserInterface& ui, const PopupView& card, const Sprite& picture, std::string sentence) {
    Icon(card, picture, 260);
    const auto label = Label(card, std::move(sentence), kSentence);
    Closing(MainButton(card, "OK"), ui);
    return label;
}

std::vector<Ref<Image>> StarRow(Node parent, float size) {
    // The gap is an eighth of a star: 18.75 for stars of 150.
    const Node row = Row(parent, size / 8).Named("Stars");
    std::vector<Ref<Image>> stars;
    for (int i = 0; i < EconomySettings::maxPointsForLevel; ++i) stars.push_back(Icon(row, icon::kStar, size));
    return stars;
}

std::pair<Ref<Text>, Ref<Text>> TimeReadout(Node parent, Vector2 position, const Type& type) {
    constexpr float kHundredthsShare = 0.68f;
    constexpr float kBaselineDrop = 0.115f;
    auto& anchor = Box(parent, "Time").At(position).Add<AnchorTextText>();
    anchor.text1 = Label(parent, "00:00.", type).At(position);
    // Smaller than the first text, about 63 for a type of 92, and therefore lowered by about 11 in
    // the next line.
    anchor.text2 = Label(parent, "00", type.Sized(type.size * kHundredthsShare)).At(position);
    anchor.text2YOffset = -type.size * kBaselineDrop;
    anchor.spaceBetween = type.size / 16;
    return {anchor.text1, anchor.text2};
}

Part<Image> TimeBoard(Node parent) {
    const auto board = Plate(parent, tone::kNight.base).Named("Times").Size(1130, 260);
    Plate(board, tone::kNight.light).Size(8, 200);
    return board;
}

std::pair<Ref<Text>, Ref<Image>> NextPointMark(Node board) {
    const Vector2 position{425, kTimeHeadingHeight};
    auto& anchor = Box(board, "NextPoint").At(position).Add<AnchorImageText>();
    anchor.image = Icon(board, icon::kStar, 60).At(position);
    anchor.text = Label(board, "1", kTimeHeading.Colored(color::kGold)).At(position);
    anchor.imageYOffset = 2;
    // The text comes first here, though the image is made first; the finish dialog unpacks the
    // pair in this order.
    return {anchor.text, anchor.image};
}

AmountView RewardLine(Node parent, std::string sentence) {
    const Node row = Row(parent);
    Label(row, std::move(sentence), kSentence);
    // The amount starts empty, for the caller to fill.
    return Amount(row, icon::kLife, "", type::kHeading);
}

}  // namespace orb::kit
