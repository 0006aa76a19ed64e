#pragma once

#include "foundation/sound/impact_emitter.h"

namespace orb {

/// Gives a loose body the sounds of its hits and, if asked, of its tumbling.
class Obstacle final : public ImpactEmitter {
public:
    SoundClipPtr soundHit;
    bool angularVelocitySound = false;

    void OnFirstFrame() override;
    void OnContactBegin(const Collision&) override;
    void OnStep() override;
};

}  // namespace orb
