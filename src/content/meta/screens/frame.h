#pragma once

#include "content/meta/screen_context.h"

/// What stands on the screen before any page or popup does, and makes up the `ScreenContext`.
namespace orb {

// The top of the screen, which the menu and the HUD share: a button on the left, counters on the right, and three
// rows down the middle.
inline constexpr Vector2 kCornerButtonPlace{30, -28};
inline constexpr Vector2 kCornerButtonSize{126, 135};
inline constexpr float kTitleRow = -88;
inline constexpr float kProgressRow = -226;
inline constexpr float kStatusRow = -334;

struct Counters {
    kit::AmountView coins;
    kit::AmountView tickets;
};

/// The level's label, the lives and the keys. Gives the keys.
kit::Node BuildStatus(kit::Node canvas, GameUI& ui);
Counters BuildCounters(kit::Node canvas, GameUI& ui);
/// Gives the entries, all hidden, in the order of `MenuEntry`.
std::vector<kit::TextButtonView> BuildMenu(kit::Node menu, GameUI& ui);

}  // namespace orb
