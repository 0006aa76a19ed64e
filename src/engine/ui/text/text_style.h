#pragma once

#include "engine/core/color.h"
#include "engine/ui/alignment.h"

namespace orb {

/// Everything that decides where the letters of a text go.
struct TextStyle {
    float size = 40;    ///< Of the em, in canvas units. One line is 1.1 times as high.
    float minSize = 0;  ///< When set, a text that does not fit its rect shrinks, as far as this size.
    Alignment alignment = Alignment::Center;
    bool bold = false;
    bool wrap = true;
    bool richText = true;     ///< Obey <b>, <color=#RRGGBB> (or #RRGGBBAA, or a name) and <size=N>.
    bool evenDigits = false;  ///< All digits take the same room, so that a running timer stands still.
    float lineSpacing = 1.1f;
    float letterSpacing = 0;  ///< In ems.

    bool operator==(const TextStyle&) const = default;
};

/// A rim around the letters.
struct TextOutline {
    Color color = kBlack;
    float width = 0;  ///< In ems; 0.08 is a sturdy one, 0 is none.
};

/// A copy of the letters, outline included, behind them.
struct TextShadow {
    Color color = kBlack.WithAlpha(0.4f);
    Vector2 offset;  ///< In ems; (0, -0.07) drops it a little, zero is none.
};

}  // namespace orb
