/*
 * Assembles amounts, counters, progress bars and item cells from pictures, icons and captions. The
 * builders return views that pair the outer piece with the inner parts a caller may change later.
 * A cell gets its state marks up front, all hidden, so showing a state means activating one
 * object. A plus button is added to a finished counter and takes its room from the counter's
 * label.
 */
#include "content/kit/displays.h"

#include "content/kit/flows.h"
#include "content/kit/icons.h"
#include "content/kit/skins.h"

namespace orb::kit {
namespace {

constexpr float kCounterHeight = 84;
constexpr float kCounterIconRoom = 92;
constexpr float kCellHeight = 320;
constexpr Padding kCellBody{.bottom = 8};  ///< A panel without its shadow.

Node CornerMark(Node face, std::string name, const Sprite& sprite) {
    return Icon(face, sprite, 88).Named(std::move(name)).CenteredOn(TopRight, {-34, -34}).Hidden();
}

Node ClaimedMark(Node face) {
    const auto veil = Plate(face, kWhite.WithAlpha(0.5f)).Named("Claimed").Fill(kCellBody).Hidden();
    // Scales the plate's border by the ratio of the two radii, so that the veil's corners match
    // those of the panel under it.
    veil->borderScale = radius::kPanel / radius::kPlate;
    Icon(veil, icon::kTick, 150).At({0, 20});
    return veil;
}

}  // namespace

AmountView Amount(Node parent, const Sprite& sprite, std::string text, const Type& type) {
    // Gap and icon follow the type: a size of 100 gives a gap of 20 and an icon of 135.
    const Node row = Row(parent, type.size / 5).Named("Amount");
    return {{row}, Icon(row, sprite, type.size * 1.35f), Label(row, std::move(text), type)};
}

AmountView Counter(Node parent, std::string name, const Sprite& sprite, std::string text) {
    const auto pill = Picture(parent, skin::Pill(), color::kGlass).Named(std::move(name)).Size(300, kCounterHeight);
    const Node face = Face(pill, kCounterHeight);
    return {{pill},
            Icon(face, sprite, 108).CenteredOn(Left, {34, 0}),
            Caption(face, std::move(text), type::kNumber.Sized(50)).Fill({kCounterIconRoom, 26, 0, 4})};
}

IconButtonView PlusButton(const AmountView& counter, std::string name) {
    // The right margin grows from 26 to 90, which keeps the number from running under the button.
    counter.label.Fill({kCounterIconRoom, kCounterIconRoom - 2, 0, 4});
    // The label sits directly in the counter's face, so its parent is where the button belongs.
    const Node face = *counter.label.Object().Parent();
    return IconButton(face, std::move(name), icon::kPlus, tone::kGreen).Size(88, 94).CenteredOn(Right, {-34, -3});
}

BarView ProgressBar(Node parent, float amount, const Tone& tone) {
    constexpr float kHeight = 64;
    const auto groove = Picture(parent, skin::Groove(tone::kNight)).Named("Bar").Size(640, kHeight);
    const Node face = Face(groove, kHeight, Padding::All(7));
    const auto fill = Picture(face, skin::Bar(tone)).Named("Fill").Fill();
    fill->fillAmount = amount;
    return {{groove}, fill, Caption(face, "", type::kSmall.Sized(38)).Fill({.bottom = 2})};
}

CellView ItemCell(Node parent, std::string name, const Sprite& sprite, std::string text, const Tone& tone) {
    const auto panel = Panel(parent, tone).Named(std::move(name)).Size(280, kCellHeight);
    const Node face = Face(panel, kCellHeight);
    // Without a text the picture grows into the caption's room, with 52 below it instead of 100.
    // This must be worked out before `text` is moved into the caption.
    const Padding pictureMargins{30, 30, 32, text.empty() ? 52.0f : 100.0f};
    // Made before the picture to lie behind it, and reaches 30 further down than the picture does.
    Picture(face, skin::Glow(), kWhite.WithAlpha(0.6f)).Fill({6, 6, 6, pictureMargins.bottom - 30});
    const auto picture = Icon(face, sprite).Fill(pictureMargins);
    const auto label = Caption(face, std::move(text), type::kLabel, tone.ink).Across(Bottom, 60, {20, 20, 0, 34});
    const Node claimed = ClaimedMark(face);
    const Node selected = Picture(face, skin::Highlight()).Named("Selected").Fill({-10, -10, -10, -2}).Hidden();
    // Braces evaluate from left to right, so the corner marks are created last and lie over the
    // veil and the frame.
    return {{Tappable(panel)},
            picture,
            label,
            CornerMark(face, "Locked", icon::kLock),
            CornerMark(face, "Owned", icon::kTick),
            selected,
            claimed};
}

}  // namespace orb::kit
