#pragma once

#include "engine/scene/scene_object.h"

namespace orb {

/// Spins on the road until the ball or its magnet enters the trigger, then leaps up and sinks into the ball.
class MapPickup : public Component {
public:
    /// Collects it.
    virtual void Action() = 0;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    /// Calls `OnArrival` after about a second, and then removes it.
    void FlyToBall(float leap);
    virtual void OnArrival() {}

    Ref<Collider> box;

private:
    void SinkIntoBall(float height);

    Vector3 angle;
    bool trigger = false;  ///< Armed.
};

/// Pays at once.
class CoinMap final : public MapPickup {
public:
    void Action() override;
};

/// Counts when its flight ends.
class KeyMap final : public MapPickup {
public:
    void Action() override;

private:
    void OnArrival() override;
};

}  // namespace orb
