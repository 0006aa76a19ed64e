#pragma once

#include "engine/scene/scene_object.h"

namespace orb {

enum class CameraHorizontalFollowMode {
    normal,
    fix,   ///< Looks along the zone, whichever way the ball rolls.
    slow,  ///< Comes round gently, even behind a ball that barely moves.
};

/// An unseen trigger box inside which the camera follows in another way. Only the ball sets it off: a deck, a hammer, a
/// crate or a boulder that passes through it would turn the camera wherever the ball was.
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
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace orb
