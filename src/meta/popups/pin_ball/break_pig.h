#pragma once

#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace orb {

class RigidBody;

/// The piggy bank of the pin-ball board, whole or in pieces.
class BreakPig final : public Component {
public:
    Ref<SceneObject> Pig;
    std::vector<Ref<RigidBody>> body;  ///< The pieces, which fly outwards from the middle.
    SoundClipPtr audioBreakPig;
    Event<> onBroken;

    /// Makes it whole.
    void Load();
    /// For the break animation, when the hammer falls.
    void ActionBreakPig();

    void OnCreate() override;

private:
    void Break();

    std::vector<Vector3> posCur;
};

}  // namespace orb
