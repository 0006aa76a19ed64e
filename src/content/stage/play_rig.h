#pragma once

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace orb {

class BallBehaviour;
class BallRolv;
class Game;
class OrbitCamera;
class TouchHandler;

inline constexpr float kBallRadius = 0.5f;

/// What every scene that is played needs: the run, the ball, the follow camera and touch input.
struct PlayRig {
    Game& game;
    BallBehaviour& ball;
    BallRolv& model;
    OrbitCamera& camera;
    TouchHandler& touch;
    SceneObject& skin;  ///< The ball's plain look, under the model's spinning part. A shop may replace it.
};

/// Builds it. `fieldOfView` is from top to bottom, so a portrait screen wants more than a landscape one.
/// The run goes on `gameObject`, or else on a new "_GAME_".
PlayRig BuildPlayRig(float fieldOfView, SceneObject* gameObject = nullptr);

inline constexpr float kPortraitFieldOfView = 80;
inline constexpr float kLandscapeFieldOfView = 62;

}  // namespace orb
