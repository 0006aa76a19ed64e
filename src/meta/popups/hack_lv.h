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

    /// Jumps to the typed level, unless that is below 1.
    void btn();
    void Init_Map_Race();
    void SkyboxCOlor();
    void ChangeColor();

private:
    std::optional<int> TypedNumber() const;

    bool chanecolor = false;
};

}  // namespace orb
