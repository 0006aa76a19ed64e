#pragma once

#include "engine/anim/tween.h"
#include "foundation/singleton.h"

namespace orb {

class BallBehaviour;
class Image;
class Text;

/// The ball that is seen, on the object "BallRolv". It follows the physics ball, lays its z axis along the axis that
/// the ball rolls about, and spins its inner part round that. It also carries the magnet.
class BallRolv final : public Singleton<BallRolv> {
public:
    static BallRolv* GetInstance();
    /// What the magnet's label reads with `remaining` of `total` seconds left.
    static std::string MagnetLabel(float remaining, int total);

    Ref<BallBehaviour> ball;
    Ref<SceneObject> rotationParent;  ///< The spinning inner part.
    Ref<SceneObject> childPPP;        ///< Where collected things fly to.
    bool isActive = true;

    Ref<SceneObject> Obj_magnet;  ///< Shown while the magnet runs.
    Ref<SceneObject> box_magnet;  ///< The trigger that collects.
    Ref<Image> img_barmagnet;
    Ref<Text> txt_time_magnet;
    bool check_magnet = false;

    void Hide() { rotationParent->SetActive(false); }
    void Show() { rotationParent->SetActive(true); }
    /// Drops in from above, and says how long the physics ball should wait for that.
    float Appear();
    /// Jolts towards the point of a hard hit.
    void OnObjectCollision(const Collision& collisionInfo);

    /// Spends one of the player's magnets, unless one is running.
    void Magnet();
    /// Cuts a running magnet short.
    void EndMagnet();

    // For driving the model by hand
    void SetPosition(const Vector3& pos) { Object().SetPosition(pos); }
    void SetDirection(const Vector3& angularVelocity) { lookVelocity = angularVelocity; }
    void SetRotation(const Vector3& angularVelocity);
    void SetAspect(const Vector3& velocity, const Vector3& angularVelocity);

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    bool IsFollowing() const { return !freezed && isActive && ball; }
    void TurnBy(float share);
    Routine DropIn(float duration);

    Vector3 lookVelocity;
    bool freezed = false;
    Tween magnetCountdown;
};

}  // namespace orb
