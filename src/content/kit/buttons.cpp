/*
 * Assembles buttons from a tappable base, a scaled face and what lies on the face. The text
 * buttons all go through TextButton and differ in tone, size and name, while OfferButton also
 * reuses its icon slot for two marks. Icon and menu buttons lay out their own faces. Sounds and
 * click handlers are not added here; callers bind them through the returned view.
 */
#include "content/kit/buttons.h"

#include <cctype>

#include "content/kit/icons.h"
#include "content/kit/skins.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/text/rich_text.h"
#include "foundation/sound/audio.h"

namespace orb::kit {
namespace {

constexpr float kHeight = 164;
constexpr float kIconSize = 104;
constexpr Padding kFaceMargins{34, 34, 6, 30};

/// Shows one mark of an offer at a time, and closes the gap when there is none.
class OfferMarks final : public Component {
public:
    Ref<Image> ad;
    Ref<SceneObject> ticket;

    void OnAfterFrame() override {
        // Only the image is switched off, not its object, because the object's active state is
        // what callers set and the next line reads. An active ticket hides the ad mark even if
        // both are active.
        ad->SetEnabled(!ticket->IsActive());
        // With neither mark active the slot leaves the row, and the label gets its room.
        Object().Require<LayoutElement>().ignoreLayout = !ticket->IsActive() && !ad->Object().IsActive();
    }
};

std::string NameFrom(const std::string& text) {
    std::string name;
    bool startsWord = true;
    // The loop takes unsigned characters because `std::isalnum` is undefined for negative values.
    for (const unsigned char letter : StripTags(text)) {
        if (std::isalnum(letter)) name += static_cast<char>(startsWord ? std::toupper(letter) : std::tolower(letter));
        // An apostrophe does not start a word, so "Don't stop" gives DontStop and not DonTStop.
        startsWord = !std::isalnum(letter) && letter != '\'';
    }
    return name;
}

Part<Image> Base(Node parent, std::string name, const Sprite& skin) {
    const auto base = Picture(parent, skin).Named(std::move(name));
    Tappable(base);
    return base;
}

}  // namespace

void AddClickSound(Button& button) {
    button.Bind(button, Audio::PlaySoundButton);
}

TextButtonView TextButtonView::WithIcon(const Sprite& sprite) const {
    icon->sprite = sprite;
    icon.Object().SetActive(true);
    return *this;
}

TextButtonView TextButton(Node parent, std::string text, const Tone& tone) {
    // The name must be taken from the text before the text is moved into the caption below.
    const auto base = Base(parent, NameFrom(text), skin::Button(tone)).Size(560, kHeight);
    const Node face = Face(base, kHeight, kFaceMargins);
    auto& row = face.Add<RowLayout>();
    row.spacing = 16;
    row.childWidth = ChildSize::Preferred;
    row.childHeight = ChildSize::Expand;

    // Made before the caption, so that it comes first in the row. It has no sprite and stays
    // hidden until WithIcon gives it one.
    const auto icon = Icon(face, {}).Hidden();
    // The minimum equals the preferred width, so a long label shrinks its own text and does not
    // squeeze the icon.
    icon.Add<LayoutElement>().width = {.min = kIconSize, .preferred = kIconSize};
    return {{base}, Caption(face, std::move(text), type::kTitle.Sized(68), tone.ink), icon};
}

TextButtonView MainButton(Node parent, std::string text) {
    return TextButton(parent, std::move(text), tone::kGreen);
}

TextButtonView SecondaryButton(Node parent, std::string text) {
    // The face shrinks with the height: at 140 of 164 the scale is about 0.85, so type of size 68
    // shows at about 58.
    return TextButton(parent, std::move(text), tone::kBlue).Size(480, 140);
}

TextButtonView QuietButton(Node parent, std::string text) {
    return TextButton(parent, std::move(text), tone::kQuiet).Size(380, 112);
}

TextButtonView PriceButton(Node parent, std::string name, std::string price, const Sprite& currency) {
    // Named outright, since the name taken from the text would be the price itself and change with
    // it.
    return TextButton(parent, std::move(price), tone::kGold).Named(std::move(name)).WithIcon(currency).Size(360, 130);
}

TextButtonView PriceButton(Node parent, std::string name, std::string price) {
    return PriceButton(parent, std::move(name), std::move(price), icon::kCoin);
}

OfferButtonView OfferButton(Node parent, std::string text, const Tone& tone) {
    const TextButtonView button = TextButton(parent, std::move(text), tone).Width(620);
    const Part<Image> slot = button.icon.Named("Marks");
    // The slot shows no picture of its own, but its object must be active for the marks in it to
    // show. OfferMarks also needs the LayoutElement that TextButton put on it.
    slot->SetEnabled(false);
    slot.Object().SetActive(true);
    const auto ad = Icon(slot, icon::kAd, kIconSize).Named("AdMark");
    const auto ticket = Icon(slot, icon::kTicket, kIconSize + 12).Named("TicketMark").Hidden();
    auto& marks = slot.Add<OfferMarks>();
    marks.ad = ad;
    marks.ticket = ticket;
    return {{button}, button.label, ad, ticket};
}

IconButtonView IconButton(Node parent, std::string name, const Sprite& sprite, const Tone& tone) {
    const auto base = Base(parent, std::move(name), skin::Round(tone));
    base->preserveAspect = true;
    // The face is 150 high by design, so on a button 75 high the icon of 88 shows at 44.
    return {{base}, Icon(Face(base, 150), sprite, 88).At({0, 9})};
}

TextButtonView MenuButton(Node parent, std::string text, const Sprite& sprite, const Tone& tone) {
    constexpr float kTileHeight = 200;
    const Node base = Box(parent, NameFrom(text)).Size(190, kTileHeight);
    Tappable(base);
    const Node face = Face(base, kTileHeight);
    // The tile lies inside the face and not on the base, so its corners scale with the button too.
    // It is added first, to lie behind the icon and caption.
    Picture(face, skin::Panel(tone)).Fill({2, 2, 22, 0});
    const auto icon = Icon(face, sprite, 138).CenteredOn(Center, {0, 30});
    return {{base}, Caption(face, std::move(text), type::kSmall.Sized(38)).Across(Bottom, 48, {.bottom = 20}), icon};
}

ButtonView Tappable(Node node) {
    // Calling this again on the same piece keeps its one button and what is bound to it.
    node.Object().GetOrAdd<Button>();
    return {{node}};
}

}  // namespace orb::kit
