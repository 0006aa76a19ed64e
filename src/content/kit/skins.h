#pragma once

#include "content/kit/theme.h"
#include "engine/ui/sprite.h"

/// The shapes that screens are made of, drawn in any tone. All but the round ones stretch to any size. Game code
/// that swaps an image's sprite to show a state is given these.
namespace orb::kit::skin {

/// Glossy, on a thick lip.
Sprite Button(const Tone& tone);
Sprite Round(const Tone& tone);
/// A raised tile: a cell, or a row of a list.
Sprite Panel(const Tone& tone);
/// Paper in a thick frame.
Sprite Card(const Tone& frame);
Sprite Ribbon(const Tone& tone);
/// A sunken slot with round ends, and the bar that fills it.
Sprite Groove(const Tone& tone);
Sprite Bar(const Tone& tone);
/// A whole switch, knob and all.
Sprite Switch(bool on);
/// The bright frame around what is chosen.
Sprite Highlight();

// White, to be tinted.
Sprite Plate();
Sprite Pill();
Sprite Glow();
Sprite Rays();

}  // namespace orb::kit::skin
