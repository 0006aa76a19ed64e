#pragma once

#include <vector>

#include "foundation/singleton.h"
#include "play/run/run_shell.h"

namespace orb {

class MeshRenderer;

/// On the root of a ready-made map of the meta game.
class LevelMap final : public Singleton<LevelMap>, public RunMap {
public:
    Ref<SceneObject> posinit;  ///< Where a bonus map is placed.
    std::vector<Ref<MeshRenderer>> Road;
    Ref<MeshRenderer> Pipe;  ///< May be empty.

    /// Gives road and pipe the materials of the player's theme.
    void LoadRoadPipe();

    void OnEnable() override;
    /// A map is not a level of its own and hears no level-ready, so it sets its elements going itself.
    void OnFirstFrame() override;
};

/// Merges the static meshes under its object.
class BatchingMap final : public Component {
public:
    void OnCreate() override;
};

}  // namespace orb
