#pragma once

#include "engine/scene/scene_object.h"

namespace orb {

/// Where the ball comes back: the pose of the object "SpawnPoint", which is made on first use.
class SpawnPoint final : public Component {
public:
    /// A respawn here restarts the level.
    static inline bool isLevelStart = false;

    static void Init();
    static SpawnPoint& GetInstance();
    static SceneObject& GetSceneObject() { return GetInstance().Object(); }
    static void SetPosition(const Vector3& pos, bool isAtLevelStart);
    static void SetRotation(const Quaternion& rot) { GetSceneObject().SetRotation(rot); }

    /// Where the ball rests on a level's start marker.
    static Vector3 Above(const SceneObject& startMarker);

private:
    static void MoveToMarker();

    static inline Ref<SpawnPoint> instance;
};

}  // namespace orb
