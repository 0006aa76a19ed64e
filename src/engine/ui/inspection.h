#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

/// What a player would find on the screen now, for tests and tools.
namespace orb {

struct PressableControl {
    std::string name;  ///< Of its object.
    Vector2 center;    ///< In screen pixels.
};

/// The controls that a tap would reach, foremost first. The point given is the centre of the part in view, unless
/// that is covered and another point is not, as with the backdrop of a popup.
std::vector<PressableControl> PressableControls();

/// The texts that are drawn, back to front and without their tags. One may be covered by something in front of it.
std::vector<std::string> VisibleTexts();

struct TextOverflow {
    std::string path;  ///< Of its object, as "Canvas/Shop/Title".
    std::string text;
    Vector2 needed;
    Vector2 available;
};

/// The visible texts that spill out of their rect or have a word cut in two.
std::vector<TextOverflow> OverflowingTexts();

}  // namespace orb
