#pragma once

#include "engine/scene/component.h"

namespace orb {

class TrailRenderer;

/// For test scenes with an orthographic camera: its object's trail replaces the cursor. Space makes it wide and green.
class Trail final : public Component {
public:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<TrailRenderer> trail;
};

}  // namespace orb
