#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace orb {

/// For tuning: releasing the right mouse button plays the same upward swipe every time. No scene of the game carries
/// one; a developer adds it.
class GestureSimulator final : public Component {
public:
    /// Starts the swipe, unless it is under way.
    void TwoTouchEnd(const Vector3& position, float distance);

    void OnFrame() override;

private:
    Routine Swipe();

    RoutineHandle simulate;
};

}  // namespace orb
