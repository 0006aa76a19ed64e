#pragma once

#include "engine/scene/component.h"

namespace orb {

/// The ears. Positional sounds are heard from the listener that was enabled last, or from the origin without one.
class SoundListener final : public Component {
public:
    void OnEnable() override;
};

}  // namespace orb
