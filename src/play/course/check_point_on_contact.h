#pragma once

#include "play/course/checkpoint.h"

namespace orb {

/// An unseen trigger box that moves the spawn point once the ball has entered it and is safely on the ground.
class CheckPointOnContact final : public Checkpoint {
public:
    float activationDelay = 1.2f;
    bool useDelay = true;

    void Initialize();
    void Activate();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine ActivateCO();

    bool willActivate = false;  ///< A respawn or the finish clears it, and so calls the activation off.
};

}  // namespace orb
