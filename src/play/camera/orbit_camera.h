#pragma once

#include <vector>

#include "foundation/singleton.h"
#include "play/camera/camera_view_trigger.h"

namespace orb {

class BallBehaviour;
class SceneCamera;

/// The rig of the play camera, on the object "Z Camera". It looks along the ball's way from behind and above, pitches
/// with slopes and draws back with speed. Each value has a target, and a current value that eases towards it.
class OrbitCamera final : public Singleton<OrbitCamera> {
public:
    /// The next frame jumps to the targets.
    static inline bool instantToTarget = false;

    static OrbitCamera* GetInstance();
    static float ClampAngle(float angle, float min, float max);
    static float NormalizeAngle(float angle) { return Repeat(angle, 360); }

    Ref<SceneCamera> camera;  ///< On a child of the rig.
    Ref<SceneObject> target;  ///< The ball.
    bool lerpUpdate = true;   ///< False jumps to the targets every frame.
    bool lockVertical = false;
    bool lateralView = false;
    bool inAirView = false;
    CameraHorizontalFollowMode horizontalFollow = CameraHorizontalFollowMode::normal;

    Vector3 currentTargetPosition;
    float currentAngleHorizontal = 0;  ///< Clockwise from +z, seen from above.
    float currentAngleVertical = 0;    ///< Positive looks down.
    float currentDistance = 0;
    float currentHeight = 0;

    /// Switches the camera, and with it the rig.
    void Enable(bool enable);
    /// Ignored while another shake runs.
    void Shake(float shakeDuration, float shakeMagnitude);
    Routine RenderOnce();

    // Special views (orbit_camera_views.cpp)

    /// From the side, in slow motion, until the ball next touches something.
    void SwitchToLateralView();
    void EndLateralView();
    /// Snaps to look along the spawn point.
    void CustomBehaviourWatchSpawnPoint();
    void CustomBehaviourEndAll(float useAcceleration);
    void CustomBehaviourGateOpenStart(SceneObject& gate);
    void CustomBehaviourGateOpenEnd() { EndBehaviour(kGateOpen); }
    void CustomBehaviourOnBallResetStart();
    void CustomBehaviourOnBallResetEnd() { EndBehaviour(kBallReset); }
    void CustomBehaviourOnBallResetStartDelayed(float delay) {
        CallAfter(delay, &OrbitCamera::CustomBehaviourOnBallResetStart);
    }
    void CustomBehaviourOnBallResetEndDelayed(float delay) {
        CallAfter(delay, &OrbitCamera::CustomBehaviourOnBallResetEnd);
    }
    /// Snaps close behind the ball.
    void SetForGameStart();

    void ApplyTargetValues();
    void UpdateCurrentValues() { ApplyTargetValues(); }
    void ApplyCustomValues();
    void SetDefaultLerpFactors();
    void ResetCustomValues();

    void OnFirstFrame() override;
    void OnAfterFrame() override;

private:
    static constexpr std::string_view kWatchSpawnPoint = "watchspawnpoint";
    static constexpr std::string_view kGateOpen = "gateopen";
    static constexpr std::string_view kBallReset = "ballreset";
    static constexpr std::string_view kFly = "fly";

    static float Heading(const Vector3& direction);

    void Listen();
    Vector3 Aim();
    void Follow(const Vector3& velocity, float slope);
    void FollowInAir(const Vector3& velocity, float slope);
    void FollowFromSide();
    void FollowScript();
    float Steadiness(const Vector3& velocity) const;
    void NoteTurn(const Vector3& velocity);
    bool RollsBack(const Vector3& velocity, bool sure);
    float Lead(const Vector3& velocity) const;
    float OpenHeading(float heading) const;
    bool IsInTheOpen(float heading) const;
    float RoadHeading(float heading) const;
    Vector3 AlongTheFloor(float heading) const;
    bool IsClearAhead(float heading) const;
    bool HasRoadAhead(float heading) const;
    void Ease();
    void EaseHeading();
    float Share(float rate) const;
    void UpdateCamera();
    Vector3 KeepInTheOpen(const Vector3& eyeOffset);
    bool IsShutOut(const Vector3& eye) const;
    float ClearRadius() const;
    Routine ShakeRoutine(float duration, float magnitude);

    void SwitchToAirView();
    float LandingHeading(float heading, const Vector3& velocity);
    bool ComesDownOnTheGround(Vector3 velocity) const;
    void OnBallLanded();
    void OnZoneEntered(CameraHorizontalFollowMode viewType, SceneObject& zone);
    void OnZoneLeft(SceneObject& zone);
    void ForgetZone(const SceneObject& zone);
    void FollowZone();
    bool IsEnteringFromTheFront(const SceneObject& zone) const;
    void WatchSpawnPoint(std::string_view behaviour, float angle);
    void EndBehaviour(std::string_view behaviour);

    Ref<BallBehaviour> ball;

    Vector3 targetPosition;
    Vector3 targetDirection = kForward;
    float angleHorizontal = 0;
    float angleVertical = 25;
    float distance = 50;
    float height = 1;

    // Shares of the gap that are closed in a second
    float lerpFactorTargetPosition = 6;
    float lerpFactorAngleHorizontal = 6;  ///< 0 or less turns at a slow, steady pace.
    float lerpFactorAngleVertical = 6;
    float lerpFactorDistance = 6;
    float lerpFactorHeight = 1;
    float acceleration = 1;  ///< Scales them all, and grows back to 1 within a second.

    bool inAirViewAscending = true;
    bool freezed = false;
    bool shaking = false;
    double slowMotionEnd = 0;  ///< In real time.
    /// The ball's velocity, averaged over about half a second: the way it has lately been going. A ball that circles
    /// or rocks to and fro goes some other way at each moment.
    Vector3 travel;
    Vector3 lastVelocity;
    Vector3 recentVelocity;      ///< Averaged over a tenth of a second.
    float turnRate = 0;          ///< Degrees a second, clockwise, that a bend turns the ball.
    float bumpHold = 0;          ///< Seconds for which the heading is still kept after a knock.
    float backFromFix = 0;       ///< Seconds for which the camera still comes round promptly after a fixed view.
    float sureHeading = 0;       ///< Where the camera looked when the ball last rolled on surely.
    float landingSwing = 0;      ///< How far from the ball's own way the air view last found where the ball comes down.
    double nextLandingLook = 0;  ///< When the air view next looks for it.
    float rollBack = -1;         ///< Seconds for which a ball that turned back has rolled back surely, or less than 0.
    /// How far from the ball the scenery lets the camera be, as it eases back out after coming too close to it.
    float openReach = std::numeric_limits<float>::max();

    /// A zone that the ball is in, and the way its view looks, chosen as the ball came in.
    struct ZoneView {
        Ref<SceneObject> zone;
        CameraHorizontalFollowMode viewType;
        Vector3 direction;
    };
    /// The last one entered rules. Zones overlap where one hazard or corner follows another, and a ball that comes
    /// into the next zone before it leaves the last must keep the next one's view.
    std::vector<ZoneView> zones;

    std::string_view customBehaviour;  ///< The scripted view in force, if any.
    Ref<SceneObject> customTarget;
    Vector3 customTargetDirection = kForward;
    float customAngleHorizontal = 0;
    float customAngleVertical = 0;
    float customDistance = 0;
    float customHeight = 0;
};

}  // namespace orb
