#pragma once

#include "content/kit/buttons.h"

/// Pieces that show a value or a thing. Like buttons, they take any size.
namespace orb::kit {

/// An icon and a number.
struct AmountView : Fluent<AmountView> {
    Part<Image> icon;
    Part<Text> label;
};

/// Side by side and as wide as they need, as in "+250".
AmountView Amount(Node parent, const Sprite& sprite, std::string text, const Type& type = type::kTitle);
/// On a dark pill, 300 x 84, whose image can be tinted.
AmountView Counter(Node parent, std::string name, const Sprite& sprite, std::string text = "0");
/// Puts a green plus on a counter's right end.
IconButtonView PlusButton(const AmountView& counter, std::string name);

struct BarView : Fluent<BarView> {
    Part<Image> fill;  ///< Set its `fillAmount`.
    Part<Text> label;  ///< Starts empty.
};

/// 640 x 64.
BarView ProgressBar(Node parent, float amount = 0, const Tone& tone = tone::kGreen);

struct CellView : Pressable<CellView> {
    Part<Image> picture;
    Part<Text> label;  ///< Under the picture.
    // The marks, all inactive at first.
    Node locked;    ///< A padlock on the corner.
    Node owned;     ///< A tick on the corner.
    Node selected;  ///< A golden frame.
    Node claimed;   ///< A veil with a large tick.
};

/// A thing to buy, choose or claim, 280 x 320. It is a button, and its image's sprite is a `skin::Panel`.
CellView ItemCell(Node parent, std::string name, const Sprite& sprite, std::string text = "",
                  const Tone& tone = tone::kBlue);

}  // namespace orb::kit
