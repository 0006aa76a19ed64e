/*
 * Gives a map the shell's materials, reports to the shell when it is enabled, and starts the
 * elements below it. Without a shell the materials stay as they are.
 */
#include "level/map/level_map.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/static_batch.h"
#include "level/elements/level_element.h"

namespace orb {

void LevelMap::LoadRoadPipe() {
    const RunShell* shell = RunShell::Current();
    if (!shell) return;
    for (const auto& road : Road) road->materials.at(0) = shell->RoadMaterial();
    if (Pipe) Pipe->materials.at(0) = shell->PipeMaterial();
}

void LevelMap::OnEnable() {
    if (RunShell* shell = RunShell::Current()) shell->OnMapShown();
}

void LevelMap::OnFirstFrame() {
    // An element that is already active keeps its start.
    for (LevelElement* element : Object().GetAllInTree<LevelElement>()) element->Activate();
}

void BatchingMap::OnCreate() {
    BatchStaticMeshes(Object());
}

}  // namespace orb
