/*
 * Keeps the respawn pose on one scene object, which is found by name or created on first access,
 * and can place it at a debug marker or the level start.
 */
#include "play/course/spawn_point.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "play/run/arena_link.h"

namespace orb {

void SpawnPoint::Init() {
    if (instance) return;
    SceneObject* authored = Scene::Find("SpawnPoint");
    instance = (authored ? *authored : Scene::Create("SpawnPoint")).GetOrAdd<SpawnPoint>();
    // The instance must be set by now, because moving it goes through GetInstance and so through
    // Init again, which would otherwise never end.
    if (!ArenaLink::economy) MoveToMarker();
}

void SpawnPoint::MoveToMarker() {
    if (const SceneObject* debug = Scene::Find("DEBUG Spawn")) {
        GetSceneObject().SetPosition(debug->Position()).SetRotation(debug->Rotation());
        return;
    }
    for (const char* name : {"Level Start", "Level Start Old"}) {
        if (const SceneObject* start = Scene::Find(name)) {
            Log::Info("init spawn point to Level Start");
            return SetPosition(Above(*start), true);
        }
    }
}

SpawnPoint& SpawnPoint::GetInstance() {
    Init();
    return *instance;
}

void SpawnPoint::SetPosition(const Vector3& pos, bool isAtLevelStart) {
    GetSceneObject().SetPosition(pos);
    isLevelStart = isAtLevelStart;
}

Vector3 SpawnPoint::Above(const SceneObject& startMarker) {
    // The height is in the marker's own space, so it follows the marker's rotation and scale.
    return startMarker.TransformPoint({0, startMarker.name == "Level Start Old" ? 0.75f : 0.5415f, 0});
}

}  // namespace orb
