#pragma once

#include "content/kit/node.h"
#include "content/kit/theme.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// Texts, pictures and surfaces. None of them takes the pointer unless it says so.
namespace orb::kit {

/// As large as its text, and wraps rather than outgrow its parent. Given a size, it shrinks the text to fit.
Part<Text> Label(Node parent, std::string text, const Type& type = type::kLabel);
/// Gives any text a step of the type scale, with its outline in that ink.
void SetType(Text& text, const Type& type, const Color& ink = color::kInk);

/// A sprite in a square, in its own shape.
Part<Image> Icon(Node parent, const Sprite& sprite, float size = 100);
/// A sprite stretched over its rect, at first of its own size.
Part<Image> Picture(Node parent, const Sprite& sprite, const Color& tint = kWhite);
Part<Image> Logo(Node parent, float width = 900);

/// A raised tile, which shields what is behind it.
Part<Image> Panel(Node parent, const Tone& tone = tone::kCream);
/// A flat rounded area that sets things off: `color::kGlass` over the world, `color::kRecess` on paper.
Part<Image> Plate(Node parent, const Color& color = color::kGlass);

/// A piece with one line of text on it.
struct Captioned : Fluent<Captioned> {
    Part<Text> label;
};

/// A title on a banner.
Captioned Ribbon(Node parent, std::string title, const Tone& tone = tone::kPink);
/// A word on a small pill, such as "NEW" or "x2".
Captioned Tag(Node parent, std::string text, const Tone& tone = tone::kRed);
/// A pulsing red dot on its parent's top right corner, with a sign or a count.
Captioned Badge(Node parent, std::string text = "!");

// For building widgets

/// Covers a widget with a rect that is always `designHeight` high and is scaled to match. What is built in it keeps
/// its proportions, whatever size the widget is given.
Node Face(Node widget, float designHeight, const Padding& margins = {});
/// A label that fills its parent, stays on one line and shrinks to fit.
Part<Text> Caption(Node parent, std::string text, const Type& type, const Color& ink = color::kInk);

}  // namespace orb::kit
