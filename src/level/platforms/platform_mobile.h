#pragma once

#include <vector>

#include "level/elements/level_element.h"

namespace orb {

class RigidBody;

/// Shuttles its kinematic body between two points for ever. From anywhere else it first goes to the start.
class PlatformMobile final : public SteppedElement {
public:
    enum class ActionType { none, delay, move, pause };

    Vector3 startPositionOffset;  ///< From where it stands when it is activated, along the world's axes.
    Vector3 finishPositionOffset;
    float delay = 0;  ///< Before the first move.
    float speed = 1;  ///< At 0 it stands still.
    float pause = 0;  ///< At each end.
    /// Bodies that go along, each at its offset from the platform.
    std::vector<Ref<RigidBody>> dependencies;
    std::vector<Vector3> dependenciesOffsets;

    ActionType CurrentAction() const { return actionCurrent; }
    /// Seconds until it next sets off or arrives.
    float TimeLeft() const { return actionCurrentDuration - (SinceInitialized() - actionCurrentStartTime); }
    /// Where it will be in a while, if nothing resets it.
    Vector3 PositionIn(float seconds) const;

private:
    void TakeStart() override;
    void Initialize() override;
    void Advance(float step) override;
    void Restore() override;

    void Begin(ActionType action, float duration);
    void SetOff();
    void MoveBodies() const;
    const Vector3& EndAfter(const Vector3& position) const;

    Ref<RigidBody> rigidbody;
    Vector3 initialPosition, startPosition, finishPosition;
    Vector3 currentPosition, targetPosition;
    ActionType actionCurrent = ActionType::none;
    float actionCurrentStartTime = 0;
    float actionCurrentDuration = 0;
};

}  // namespace orb
