#pragma once

#include "content/kit/basics.h"
#include "engine/ui/button.h"

/// A button takes any size, and what is on it scales with its height. Tools and tests tap it by its object's name,
/// which for a text button is its first text run together ("No thanks" is NoThanks) unless `Named` gives another.
namespace orb::kit {

void AddClickSound(Button& button);

/// The calls that every button takes besides.
template <class Self>
class Pressable : public Fluent<Self> {
public:
    Pressable(const NodeBase& node) : Fluent<Self>(node) {}

    Button& GetButton() const { return this->Object().template Require<Button>(); }

    /// Adds a member function of `owner`, or any callable, to what a click does.
    template <class Owner, class Handler>
    Self Bind(Owner& owner, Handler handler) const {
        return GetButton().Bind(owner, std::move(handler)), this->Me();
    }
    /// For handlers that play no sound of their own.
    Self WithSound() const { return AddClickSound(GetButton()), this->Me(); }
};

struct ButtonView : Pressable<ButtonView> {};

struct TextButtonView : Pressable<TextButtonView> {
    Part<Text> label;
    Part<Image> icon;  ///< Before the label; inactive on a button without one.

    TextButtonView WithIcon(const Sprite& sprite) const;
};

struct IconButtonView : Pressable<IconButtonView> {
    Part<Image> icon;
};

struct OfferButtonView : Pressable<OfferButtonView> {
    Part<Text> label;
    Node adMark;      ///< Gives way while the ticket mark is active.
    Node ticketMark;  ///< Starts inactive.
};

/// 560 x 164.
TextButtonView TextButton(Node parent, std::string text, const Tone& tone);
/// The one thing that the screen wants pressed.
TextButtonView MainButton(Node parent, std::string text);
TextButtonView SecondaryButton(Node parent, std::string text);
/// Small and pale, for declining.
TextButtonView QuietButton(Node parent, std::string text);
/// A price with its currency.
TextButtonView PriceButton(Node parent, std::string name, std::string price, const Sprite& currency);
/// In coins.
TextButtonView PriceButton(Node parent, std::string name, std::string price);
/// Something to be had for a ticket, or else for watching an ad.
OfferButtonView OfferButton(Node parent, std::string text, const Tone& tone = tone::kGreen);

/// Round, 140 across.
IconButtonView IconButton(Node parent, std::string name, const Sprite& sprite, const Tone& tone = tone::kBlue);
/// An entry of a menu, 190 x 200: a large icon on a tile, over a caption.
TextButtonView MenuButton(Node parent, std::string text, const Sprite& sprite, const Tone& tone = tone::kBlue);
/// Makes a button of any piece.
ButtonView Tappable(Node node);

}  // namespace orb::kit
