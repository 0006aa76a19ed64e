#pragma once

#include "foundation/sound/impact_emitter.h"

namespace orb {

/// Gives a body hits that are as loud as its change of velocity and, if asked, a loop while it rolls on something.
class SoundEmitter final : public ImpactEmitter {
public:
    bool playRollSound = false;
    SoundClipPtr soundRoll;  ///< None means the ball's own floor loop.

    void OnCreate() override;
    void OnContactBegin(const Collision&) override;
    void OnContactEnd(const Collision&) override { --contacts; }
    void OnStep() override;
    void OnFrame() override;

private:
    void OnGameFreeze();

    Ref<SoundSource> soundSourceRoll;
    float soundRollVolume = 0;
    float soundRollPitch = 1;
    int contacts = 0;
    bool freezed = false;
};

}  // namespace orb
