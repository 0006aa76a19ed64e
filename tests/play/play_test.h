#pragma once

#include "content/courses/course_scene.h"
#include "drive/autopilot/autopilot.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game_support/game_test.h"
#include "play/ball/ball_behaviour.h"
#include "play/camera/orbit_camera.h"
#include "play/layers.h"
#include "play/run/game.h"
#include "support/matchers.h"

namespace orb {

/// The play core on one course, with the ball at its start and ready to be dragged.
class PlayTest : public GameTest, public Tracked {
protected:
    void Play(const Template& course) {
        LaunchScene([this, course] {
            Game::GameStateChangedEvent.Subscribe(this, [this] { states.push_back(Game::gameState); });
            BuildCourseScene(course);
        });
        ASSERT_TRUE(game->WaitUntil(drive::Autopilot::CanSteer));
        game->Wait(1);
    }

    /// A flat floor, 400 wide, that reaches `length` ahead of the start. `furnish` may add to it.
    void PlayOnFloor(float length = 2000, const std::function<void(SceneObject& root)>& furnish = {}) {
        Play({"Floor", [=](SceneObject& root) {
                  root.AddChild("Level Start");
                  root.AddChild("Floor", {0, -0.5f, length / 2 - 10})
                      .SetLayer(layer::kFloor)
                      .Add<BoxCollider>(Vector3{400, 1, length + 20});
                  if (furnish) furnish(root);
              }});
    }

    /// Through the middle of the screen, by fractions of its width and height.
    void Swipe(Vector2 by, double seconds = 0.25) {
        game->Drag(Vector2(0.5f) - by / 2.0f, Vector2(0.5f) + by / 2.0f, seconds);
    }
    void SwipeForward(int times = 1) {
        for (int i = 0; i < times; ++i) Swipe({0, 0.4f});
    }
    std::vector<GameState> TakeStates() { return std::exchange(states, {}); }

    static BallBehaviour& Ball() { return *BallBehaviour::GetInstance(); }
    static OrbitCamera& Camera() { return *OrbitCamera::GetInstance(); }
    static Vector3 Position() { return Ball().Object().Position(); }
    static Vector3 Velocity() { return Ball().rigidbody->Velocity(); }
    /// Puts the ball there, rolling on a level floor at that velocity, with the spin that goes with it.
    static void PutRolling(const Vector3& position, const Vector3& velocity) {
        Ball().Freeze();
        Ball().Object().SetPosition(position);
        Ball().rigidbody->SetVelocity(velocity);
        const float radius = Ball().Object().Require<SphereCollider>().Radius();
        Ball().rigidbody->SetAngularVelocity(cross(kUp, velocity) / radius);
    }

    std::vector<GameState> states;
};

}  // namespace orb
