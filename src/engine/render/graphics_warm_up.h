#pragma once

#include "engine/scene/component.h"

namespace orb {

/// Put on a loading screen, it takes on a piece a frame of what the first frame of the 3D scene after it would
/// otherwise do at once (`Graphics::Prepare`). It leaves the screen's own first frame alone, so that it shows soon.
class GraphicsWarmUp final : public Component {
public:
    void OnFrame() override;

private:
    bool shown_ = false;
};

}  // namespace orb
