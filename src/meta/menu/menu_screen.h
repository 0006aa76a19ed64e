#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace orb {

/// Marks a page or a popup. While its object is active the menu is not ready: a drag starts no play, no idle ad comes,
/// and the back key goes to the screen that was opened last.
class MenuScreen final : public Component {
public:
    /// What the back key does; nothing when empty.
    Action onBack;

    /// Null when none is open.
    static MenuScreen* Topmost() { return open.empty() ? nullptr : open.back().Get(); }

    void OnEnable() override { open.emplace_back(this); }
    void OnDisable() override {
        std::erase_if(open, [this](const auto& screen) { return !screen || screen.Get() == this; });
    }

private:
    static inline std::vector<Ref<MenuScreen>> open;
};

}  // namespace orb
