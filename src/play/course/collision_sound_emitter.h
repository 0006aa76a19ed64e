#pragma once

#include "foundation/sound/impact_emitter.h"

namespace orb {

/// Gives a body hits that grow with the square of its change of velocity, and only while a level is being played.
class CollisionSoundEmitter final : public ImpactEmitter {
public:
    void OnFirstFrame() override { SetUp(); }
    void OnContactBegin(const Collision&) override;
    void OnStep() override;
};

}  // namespace orb
