/*
 * Moves the camera with tweens on its own object and on the joints above it. A view that holds the
 * camera still switches the follow rig off, and FollowAgain switches it back on once the pan has
 * been undone. Tweens on one object would fight each other, so a new move first kills the ones it
 * replaces.
 */
#include "meta/menu/menu_camera.h"

#include "engine/anim/animator.h"
#include "engine/anim/object_tweens.h"
#include "engine/render/scene_camera.h"
#include "meta/widgets/rotate.h"
#include "play/camera/orbit_camera.h"

namespace orb {
namespace {

constexpr float kFieldOfView = 80;
constexpr float kQuickMove = 0.5f;
constexpr float kSlowMove = 1;

}  // namespace

void MenuCamera::AnimCamera(bool active) const {
    SceneObject& drift = animcam->Object();
    Tween::KillAll(&drift);
    // The animator and the tweens below move the same joint, so only one of them may run at a
    // time.
    animcam->SetEnabled(!active);
    if (!active) return;
    tween::MoveLocal(drift, kZero, kQuickMove);
    tween::RotateLocal(drift, {}, kQuickMove);
    MoveCamera(kZero, kQuickMove);
}

void MenuCamera::ResetView() const {
    Tween::KillAll(&camview->Object());
    camview->Object().SetLocalPosition(kZero).SetLocalRotation({});
    BallContainer->SetLocalRotation({});
    AnimCamera(false);
}

void MenuCamera::ViewCamShop(TypeViewCameraShop type) const {
    // Has to come before the moves below, because it kills every tween on the camera's object, and
    // a move already started would be lost.
    StraightenCamera();
    switch (type) {
        case TypeViewCameraShop::Theme:
            StopFollowing();
            rota_map->SetEnabled(true);
            return MoveCamera({0, -1, -10}, kSlowMove);
        case TypeViewCameraShop::Trail: StopFollowing(); return MoveCamera({0, -2, -6}, 1.2f);
        case TypeViewCameraShop::SkinBall:
            FollowAgain(kQuickMove);
            rota_ball->SetEnabled(true);
            return MoveCamera({0, -1.5f, -0.75f}, kQuickMove);
        case TypeViewCameraShop::Upgrade: StopFollowing(); return MoveCamera({0, -2, 0}, kSlowMove);
    }
}

void MenuCamera::LeaveShopView() const {
    FollowAgain(kQuickMove);
    StraightenCamera();
    MoveCamera({0, 0, -0.5f}, kQuickMove);
    rota_ball->SetEnabled(false);
    tween::RotateLocal(*ball, {}, kQuickMove);
}

void MenuCamera::EnterOverview() const {
    StopFollowing();
    rota_map->SetEnabled(true);
    MoveCamera({0, 5, -10}, kSlowMove);
}

void MenuCamera::LeaveOverview() const {
    MoveCamera(kZero, kSlowMove);
    // The rig is tilted within 0.1 seconds, long before FollowAgain switches it on after a full
    // second.
    tween::RotateLocal(camball->Object(), Euler(20, 0, 0), 0.1f);
    FollowAgain(kSlowMove);
}

void MenuCamera::StraightenCamera() const {
    Tween::KillAll(&camview->Object());
    camview->fieldOfView = kFieldOfView;
    tween::RotateLocal(camview->Object(), {}, kQuickMove);
}

void MenuCamera::MoveCamera(const Vector3& to, float seconds) const {
    // Kills by id, so that the turn which StraightenCamera has just started on the same object
    // goes on.
    Tween::KillId("camview");
    tween::MoveLocal(camview->Object(), to, seconds).SetId("camview");
}

void MenuCamera::StopFollowing() const {
    // A pan that is on its way back would switch the rig on again.
    Tween::KillAll(&rota_map->Object());
    camball->SetEnabled(false);
}

void MenuCamera::FollowAgain(float afterSeconds) const {
    // Stops the panning first, or it would keep turning the joint while the tween brings it back
    // to zero.
    rota_map->SetEnabled(false);
    Tween::KillAll(&rota_map->Object());
    tween::RotateLocal(rota_map->Object(), {}, afterSeconds).OnComplete([rig = camball] { rig->SetEnabled(true); });
}

}  // namespace orb
