#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/kit/kit.h"
#include "meta/menu/game_ui.h"

namespace orb {

class GamePlay;
struct PlayRig;

/// The menu's entries. Each has its place and its look in screens/menu.cpp.
enum class MenuEntry { Daily, Bonus, Pass, Missions, Spin, Event, Offer, Ticket, View, Balls, Themes, Store };

/// What the screens of the play scene are built into.
struct ScreenContext {
    GameUI& ui;
    GamePlay& loader;
    const PlayRig& rig;

    // Layers, back to front. Within one, what is built later lies in front.
    kit::Node hud;      ///< Seen while the ball is steered. Its bottom left corner is free.
    kit::Node menu;     ///< Slides away when a screen opens.
    kit::Node pages;    ///< Full screens.
    kit::Node popups;   ///< Over those, and under the counters.
    kit::Node effects;  ///< Over the counters.

    // What rewards fly to
    kit::AmountView coins;
    kit::AmountView tickets;
    kit::Node keys;

    std::vector<kit::TextButtonView> entries;

    /// Puts an entry on the menu, to be bound. Its first caption is its name for tools and tests.
    kit::TextButtonView Entry(MenuEntry entry) const;
};

/// Keeps a place in `layer`, in which `build` makes a page when it is first wanted (`PageOnDemand`). What `build`
/// holds must outlive the scene's making: the context does not.
template <class T>
std::function<T&()> BuildWhenWanted(kit::Node layer, std::string name, std::function<T&(kit::Node place)> build) {
    return [place = kit::Group(layer, std::move(name)), build = std::move(build)]() -> T& { return build(place); };
}

/// Hides a page or a popup until it is wanted, and makes it a `MenuScreen`, with what the back key does there.
void MakeScreen(kit::Node screen, Action onBack = {});

}  // namespace orb
