#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace orb {

class SceneCamera;
class TextField;

/// A developer's panel: jumps to a level, reloads the map, and swaps the sky for a flat colour.
class Hack_LV final : public Component {
public:
    Ref<TextField> txt;
    Ref<SceneCamera> camera;
    bool skycolor = false;    ///< Whether this panel's last sky switch asked for the sky.
    bool chanecolor = false;  ///< Which of the two flat colours.

    /// Jumps to the typed level, unless that is below 1.
    void btn();
    void Init_Map_Race();
    void SkyboxCOlor();
    /// Between two flat colours, unless the sky switch has the sky shown.
    void ChangeColor();

private:
    std::optional<int> TypedNumber() const;
};

}  // namespace orb
