#pragma once

#include "engine/scene/scene_object.h"

namespace orb {

class BoxCollider;
class PlatformMobile;

/// A bar across the way on to or off a ferry. It lies flat while the ferry rests at one of its stops, and stands,
/// solid, while the ferry is anywhere else. A ball under it as it rises is eased off to the side that it is on, and
/// the bar turns solid once the ball is clear, so it never throws or traps one. Its object's box collider is what stops
/// the ball; on a deck, that object needs a body of its own that goes along as one of the ferry's dependencies, so that
/// touching the bar is not touching the carrier.
class FerryBar final : public Component {
public:
    Ref<PlatformMobile> ferry;
    /// From the stop where the bar lets the ball pass towards the other stop, along the world's axes.
    Vector3 away;
    /// Raised from flat to standing by scaling its height; it is only seen.
    Ref<SceneObject> rail;
    float swing = 0.25f;  ///< Seconds to rise or to lie down.

    /// Whether the ball may pass now.
    bool IsOpen() const;

    void OnCreate() override;
    void OnStep() override;

private:
    bool LetsThrough() const;
    bool IsBallUnder() const;
    Vector3 BallVelocityHere() const;
    void EaseBallOff();
    void SetBallDown();
    void Show() const;

    Ref<BoxCollider> collider;
    float raised = 1;          ///< From 0, flat, to 1, standing.
    Vector3 easedOut = kZero;  ///< The way that the ball is being eased off, if it is.
};

}  // namespace orb
