#pragma once

#include <functional>
#include <vector>

#include "content/kit/buttons.h"
#include "engine/ui/text_field.h"

namespace orb::kit {

struct ToggleView : Pressable<ToggleView> {
    Node on;  ///< The word for each state.
    Node off;

    /// Keeps the switch showing what `isOn` says. Without this, game code swaps the two words and its image's
    /// sprite (`skin::Switch`).
    ToggleView Showing(std::function<bool()> isOn) const;
};

/// A switch, 220 x 112. It holds no state: bind it to what flips the setting.
ToggleView Toggle(Node parent, std::string name);

/// Lights one of a row of tabs.
class TabBar final : public Component {
public:
    std::vector<Ref<SceneObject>> lights;
    Event<int> onChosen;  ///< By a tap.

    void Select(int index);
};

struct Tab {
    std::string text;
    Sprite icon;
};

struct TabsView : Fluent<TabsView> {
    Ref<TabBar> bar;
    std::vector<TextButtonView> buttons;
};

/// Tabs that share its width, 960 x 140, with the first one lit.
TabsView Tabs(Node parent, const std::vector<Tab>& tabs);

/// One line to type in, 700 x 112.
Part<TextField> TextBox(Node parent, std::string name, std::string placeholder);

/// A row of a settings card, 740 wide: an icon and a text, with room to put a control `At(Right)`.
Node SettingRow(Node parent, const Sprite& sprite, std::string text);

}  // namespace orb::kit
