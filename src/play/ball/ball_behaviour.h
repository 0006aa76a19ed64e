#pragma once

#include <optional>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/scene_object.h"
#include "foundation/utils/touch.h"
#include "play/ball/finger_drag.h"
#include "play/ball/frame_rate_meter.h"
#include "play/recording/replay_ball.h"

namespace orb {

class BallRolv;
class OrbitCamera;
class RigidBody;
class SphereCollider;

/// The ball at one physics step, as a recorded run keeps it.
struct BallRecord {
    Vector3 position;
    Quaternion rotation;
    Vector3 velocity;
    Vector3 angularVelocity;

    bool touch = false;  ///< A finger landed or lifted since the last record.
    Vector3 touchPosition;
    Utils::TouchState touchState = Utils::TouchState::touchNone;
};

/// The player's ball, on the object "TheBall": a body that is steered by drags, knows whether it is on the ground and
/// decides when a fall is fatal. What is seen of it is `BallRolv`.
///
/// It steers once a drawn frame, after the frame hooks; the forces act in the next physics step.
class BallBehaviour final : public ReplayBall {
public:
    static inline Event<> BallResetEvent;  ///< Just before it is put on the spawn point.
    static inline Event<> BallResumedEvent;
    static inline Event<> BallFirstMoveEvent;
    static inline Event<> BallWillDieEvent;
    static inline Event<> BallLiftOffEvent;
    static inline Event<> BallInAirPeakedEvent;
    static inline Event<> BallLandedEvent;
    static inline Event<> BallInPineEvent;
    static inline Event<> BallOutPineEvent;

    static void FireBallReset() { BallResetEvent.Raise(); }
    static void FireBallResumed() { BallResumedEvent.Raise(); }
    static void FireBallFirstMove() { BallFirstMoveEvent.Raise(); }
    static void FireBallWillDie() { BallWillDieEvent.Raise(); }
    static void FireBallLiftOff() { BallLiftOffEvent.Raise(); }
    static void FireBallInAirPeaked() { BallInAirPeakedEvent.Raise(); }
    static void FireBallLanded() { BallLandedEvent.Raise(); }

    /// At this speed a drag along the way of travel adds no more: 15 * atan(40).
    static constexpr float kTopSpeed = 23.187023f;

    static BallBehaviour* GetInstance();
    static bool IsBall(const Collider& collider);

    LayerBits terrainLayers;
    LayerBits obstaclesLayers;
    LayerBits noVerticalCameraLayers;  ///< Touching one of these holds the camera's pitch.
    LayerBits soundRollFloorLayers;
    LayerBits soundRollPipeLayers;
    Ref<BallRolv> ballRolv;
    Ref<RigidBody> rigidbody;

    // As of the last frame
    Vector3 velocity;
    Vector3 angularVelocity;
    Vector3 heading = kForward;  ///< The last direction of travel, of any length.
    Vector3 touchOffset;         ///< The finger's movement, in pixels of the reference screen.
    bool isGrounded = false;
    bool isOnSlippery = false;
    bool isAirborne = false;  ///< Off the ground for longer than a bump.

    bool isActive = true;       ///< Not stopped.
    bool initState = true;      ///< Not touched since it was placed.
    bool processTouch = false;  ///< Drags steer it.
    bool dying = false;

    void StopMovement();
    void ResumeMovement() override;
    /// Puts it on the spawn point, and lets it go after some game time.
    void Reset(float resumeDelay);
    void SetToSpawnPoint();
    /// Parks it far from everything.
    void SetToNeutralPosition();
    /// Takes all motion out of it.
    void Freeze();
    /// Brings it to a halt, refusing drags meanwhile.
    void AutoBrake();

    void SetManualData(const Vector3& position_, const Quaternion& rotation_, const Vector3& velocity_,
                       const Vector3& angularVelocity_) override;
    BallRecord GetRecordData();
    Vector3 GetRigidbodyPosition() const;
    void SetRigidbodyPosition(const Vector3& newPosition);
    void KillLevelEndTween() { levelEndTween.Kill(); }

    /// Where in the world a finger's movement points, as the camera stands now. Of any length.
    Vector3 getDirectionForTouchOffset(const Vector3& offset) const;

    // For developers (ball_debug.cpp)
    /// Steers by the arrow keys; call it every frame.
    void HandleKeyboard();
    /// Shows a line for a second, or until the next drag.
    Routine DrawLine(Vector3 start, Vector3 finish);
    SceneObject& DrawLineGO(const Vector3& start, const Vector3& finish);

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDisable() override;
    void OnContactBegin(const Collision& collision) override;
    void OnContactEnd(const Collision& collision) override;

private:
    void OnGameFreeze();
    void OnGameUnfreeze() { processTouch = true; }
    void OnLevelEnd(SceneObject& levelEnd);
    void LevelEndAnimationFinished();
    void Place(const Vector3& position, const Vector3& direction);

    // ball_motion.cpp
    void CheckFall();
    void SenseGround();
    void UpdateAirState();
    void UpdateHeading();
    void ReadBody();
    void Brake();

    // ball_steering.cpp
    void OneTouchBegin(Vector3 touchPosition);
    void OneTouchMove(Vector3 touchPosition);
    void OneTouchEnd(Vector3 touchPosition);
    void RecordTouch(const Vector3& position, Utils::TouchState state);
    void Steer();
    Vector3 GroundForce(const Vector3& push) const;
    static float ForwardShare(float speed);

    // ball_contacts.cpp
    void ReactToImpact(const Collision& collision);
    void UpdateVerticalLock();
    void SetRollSound(bool grounded);
    void EaseRollSound();

    void ClearLines();

    static inline Ref<BallBehaviour> Instance;

    Ref<SphereCollider> theCollider;
    Ref<OrbitCamera> orbitCamera;
    std::vector<Subscription> subscriptions;
    std::vector<Ref<Collider>> currentContacts;
    DelayedCall pendingResume;
    Tween levelEndTween;

    Vector3 previousPosition;
    int inAir = 0;  ///< Frames without ground.
    bool isRising = true;
    std::optional<float> freeFallStartY;

    FingerDrag drag;
    FrameRateMeter frameRate;
    float screenTouchMultiplier = 1;
    float screenTouchLimit = 1000;
    BallRecord record;
    bool autoBraking = false;

    float soundRollVolume = 0;
    float soundRollPitch = 1;

    float keyboardForwardForcePower = 0;
    float keyboardBackwardForcePower = 0;
    std::vector<Ref<SceneObject>> listOfLineRenderers;
};

}  // namespace orb
