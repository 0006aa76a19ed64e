#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace orb {

class Animator;
class OrbitCamera;
class Rotate;
class SceneCamera;
class SceneObject;

enum class TypeViewCameraShop { Theme, Trail, SkinBall, Upgrade };

/// The part of `GameUI` that moves the camera between the menu, the shops and play.
///
/// The camera hangs from the follow rig by two joints: `rota_map`, which pans round the world, and under that
/// `animcam`, which drifts while the menu is idle.
struct MenuCamera {
    Ref<SceneCamera> camview;
    Ref<OrbitCamera> camball;
    Ref<Animator> animcam;
    Ref<Rotate> rota_map;
    Ref<Rotate> rota_ball;
    Ref<SceneObject> BallContainer;
    Ref<SceneObject> ball;  ///< What `rota_ball` turns.

    /// True ends the idle drift and eases into the view of play; false starts the drift.
    void AnimCamera(bool active) const;
    void ViewCamShop(TypeViewCameraShop type) const;

protected:
    /// Cuts to the menu's view.
    void ResetView() const;
    void LeaveShopView() const;
    /// The view from high above.
    void EnterOverview() const;
    void LeaveOverview() const;

private:
    void StraightenCamera() const;
    void MoveCamera(const Vector3& to, float seconds) const;
    void StopFollowing() const;
    void FollowAgain(float afterSeconds) const;
};

}  // namespace orb
