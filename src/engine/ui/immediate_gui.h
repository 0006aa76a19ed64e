#pragma once

#include <string_view>

#include "engine/ui/alignment.h"

namespace orb {

/// A box on the screen in pixels, with y counted down from the top.
struct GuiBox {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

/// Plain controls for developers, over everything else. Each call shows its control for one frame, so make the
/// same calls in the same order from a frame hook.
class ImmediateGui {
public:
    static void Label(const GuiBox& box, std::string_view text, Alignment alignment = Alignment::Left);
    /// True in the frame in which it was clicked.
    static bool Button(const GuiBox& box, std::string_view text);
};

}  // namespace orb
