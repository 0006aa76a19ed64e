#pragma once

#include "engine/scene/scene_object.h"

namespace orb {

enum class CameraHorizontalFollowMode {
    normal,
    fix,   ///< Looks along the zone, whichever way the ball rolls.
    slow,  ///< Comes round gently, even behind a ball that barely moves.
};

/// An unseen trigger box inside which the camera follows in another way. Any body sets it off.
class CameraViewTrigger final : public Component {
public:
    using ZoneEvent = Event<CameraHorizontalFollowMode, SceneObject&>;
    static inline ZoneEvent CameraViewTriggerEnterEvent;
    static inline ZoneEvent CameraViewTriggerExitEvent;

    static void CameraViewTriggerEnter(CameraHorizontalFollowMode viewType, SceneObject& trigger) {
        CameraViewTriggerEnterEvent.Raise(viewType, trigger);
    }
    static void CameraViewTriggerExit(CameraHorizontalFollowMode viewType, SceneObject& trigger) {
        CameraViewTriggerExitEvent.Raise(viewType, trigger);
    }

    CameraHorizontalFollowMode cameraViewType = CameraHorizontalFollowMode::normal;

    void OnCreate() override;
    void OnTriggerEnter(Collider&) override { CameraViewTriggerEnter(cameraViewType, Object()); }
    void OnTriggerExit(Collider&) override { CameraViewTriggerExit(cameraViewType, Object()); }
};

}  // namespace orb
