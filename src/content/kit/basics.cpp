/*
 * Builds the simple pieces that other widgets are made of. Pictures start from Picture and then
 * change its name, size or pointer handling. Pieces with text on them lay a Face over the picture
 * and put a Caption in it, so that the text scales with the piece. SetType turns a step of the
 * type scale into the text's settings for all of them.
 */
#include "content/kit/basics.h"

#include "content/kit/skins.h"
#include "engine/ui/layout/layout.h"

namespace orb::kit {
namespace {

// Fits its object to the parent by scale instead of by size. It does both axes in one call,
// whichever axis is asked for.
class FaceScaler final : public LayoutController {
public:
    FaceScaler(float designHeight, const Padding& margins) : designHeight(designHeight), margins(margins) {}

    void Arrange(UiAxis /*axis*/) override {
        const Vector2 widget = RectTransform::Of(*Object().Parent()).Size();
        // Without a height the scale would be 0 and the division below would fail, so the last
        // arrangement stays.
        if (widget.y <= 0) return;
        const float scale = widget.y / designHeight;
        Object().SetLocalScale(kOne * scale);
        // The size is in units before scaling. For a design height of 170, a widget 420 by 85 has
        // scale 0.5, so the face is 840 by 170 less its margins.
        Transform().SetSize(widget / scale - margins.Total());
        // Unequal margins move the centre by half their difference. This relies on the face being
        // anchored at the parent's centre, and is scaled because the position is in the parent's
        // units.
        Transform().SetAnchoredPosition((margins.BottomLeft() - margins.TopRight()) * scale / 2.0f);
    }

private:
    float designHeight;
    Padding margins;
};

}  // namespace

Part<Text> Label(Node parent, std::string text, const Type& type) {
    const Node node = Box(parent, "Label");
    auto& label = node.Add<Text>();
    label.text = std::move(text);
    SetType(label, type);
    auto& fitter = node.Add<ContentFitter>();
    fitter.fitWidth = fitter.fitHeight = fitter.staysInside = true;
    return Part<Text>(node);
}

void SetType(Text& text, const Type& type, const Color& ink) {
    text.color = type.color;
    text.style.size = type.size;
    text.style.minSize = type.size * type::kSmallestShare;
    text.style.bold = type.outlined;
    text.style.evenDigits = type.evenDigits;
    // A type without an outline gets width 0 here and no shadow drop below, which also clears what
    // an earlier type had set.
    text.outline = {ink, type.outlined ? type::kOutlineWidth : 0};
    text.shadow = {ink, {0, type.outlined ? -type::kShadowDrop : 0}};
}

Part<Image> Icon(Node parent, const Sprite& sprite, float size) {
    const auto icon = Picture(parent, sprite).Named("Icon").Size(size);
    icon->preserveAspect = true;
    return icon;
}

Part<Image> Picture(Node parent, const Sprite& sprite, const Color& tint) {
    const Node node = Box(parent, "Picture");
    auto& image = node.Add<Image>();
    image.sprite = sprite;
    image.color = tint;
    image.raycastTarget = false;
    // Needs the sprite, so it comes after that is set. Callers that want another size set it
    // afterwards.
    image.SetNativeSize();
    return Part<Image>(node);
}

Part<Image> Logo(Node parent, float width) {
    const Sprite logo("logo");
    // The height follows from the sprite's shape: one of 600 by 200 at width 900 becomes 300 high.
    return Icon(parent, logo).Named("Logo").Size(width, width * logo.Size().y / logo.Size().x);
}

Part<Image> Panel(Node parent, const Tone& tone) {
    const auto panel = Picture(parent, skin::Panel(tone)).Named("Panel").Size(600, 300);
    // Picture turns this off, so a surface that should stop taps has to turn it on again.
    panel->raycastTarget = true;
    return panel;
}

Part<Image> Plate(Node parent, const Color& color) {
    return Picture(parent, skin::Plate(), color).Named("Plate").Size(600, 200);
}

Captioned Ribbon(Node parent, std::string title, const Tone& tone) {
    constexpr float kHeight = 170;
    const auto ribbon = Picture(parent, skin::Ribbon(tone)).Named("Ribbon").Size(840, kHeight);
    // The design height equals the starting height, so the face starts at scale 1 and changes only
    // when the ribbon is resized.
    return {{ribbon}, Caption(Face(ribbon, kHeight, {92, 92, 8, 52}), std::move(title), type::kTitle, tone.ink)};
}

Captioned Tag(Node parent, std::string text, const Tone& tone) {
    constexpr float kHeight = 68;
    const auto tag = Picture(parent, skin::Button(tone)).Named("Tag").Size(150, kHeight);
    return {{tag}, Caption(Face(tag, kHeight, {16, 16, 2, 13}), std::move(text), type::kSmall, tone.ink)};
}

Captioned Badge(Node parent, std::string text) {
    constexpr float kSize = 66;
    const auto badge = Icon(parent.Object(), skin::Round(tone::kRed), kSize).Named("Badge");
    badge.CenteredOn(TopRight, {-16, -16}).Pulsing();
    return {{badge},
            Caption(Face(badge, kSize, {12, 12, 2, 11}), std::move(text), type::kSmall.Sized(40), tone::kRed.ink)};
}

Node Face(Node widget, float designHeight, const Padding& margins) {
    const Node face = Box(widget.Object(), "Face").At(Center);
    // Arranged at once, so that what is built in the face next already finds its size. The axis
    // makes no difference.
    face.Add<FaceScaler>(designHeight, margins).Arrange(kHorizontal);
    return face;
}

Part<Text> Caption(Node parent, std::string text, const Type& type, const Color& ink) {
    const Node node = Box(parent, "Label");
    node.Transform().Stretch();
    auto& label = node.Add<Text>();
    label.text = std::move(text);
    // SetType leaves wrapping alone, so this setting survives the call below.
    label.style.wrap = false;
    SetType(label, type, ink);
    return Part<Text>(node);
}

}  // namespace orb::kit
