#pragma once

#include "engine/scene/template.h"
#include "level/elements/level_element.h"
#include "level/spawners/spawn_clock.h"

namespace orb {

/// Shoots on a timer once it is active. What it shoots becomes its child, and removes itself.
class BallSpawner : public LevelElement, public SpawnTiming {
public:
    void OnStep() override;

private:
    virtual void Shoot() = 0;
    void ReturnToStart() override { clock.Restart(); }

    SpawnClock clock;
};

/// Fires bullets along its z axis. It does not wait for its level.
class BulletBallSpawner2 final : public BallSpawner {
public:
    Template bulletBall;  ///< With a `BulletBall`, a renderer and a body.
    float bulletSpeed = 1;
    Vector3 bulletEndLocal;  ///< Where the bullets vanish.

    void OnCreate() override;

private:
    void Shoot() override;
};

/// Lets balls roll out along its z axis.
class RollingBallSpawner final : public BallSpawner {
public:
    Template rollingBall;  ///< With a `RollingBall`, a renderer, a body and a collider.
    float fallDistance = 100;

private:
    void Shoot() override;
};

}  // namespace orb
