/*
 * Turns a course file into a playable level. The segments are laid one after another by a Track in
 * an editing scene, which then runs two frames so that the pieces settle. After that the
 * checkpoints are ordered, equal meshes are shared, and the pieces are published under the root of
 * the template, which gets its own controller, sky and scenery. Registration only stores
 * templates; a file is read when its template is built.
 */
#include "content/courses/arena/arena_level.h"

#include <unordered_map>

#include <fmt/core.h>

#include "content/courses/arena/segments.h"
#include "content/courses/scenery.h"
#include "engine/assets/asset_files.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/edit_scene.h"
#include "level/authoring/order_checkpoints.h"
#include "play/course/level_controller.h"
#include "play/run/game.h"

namespace orb {
namespace {

using namespace arena;

struct SegmentKind {
    std::string_view name;
    Builder* lay;
    // Kinds that give no speed in the table below are taken at the cruising speed.
    float speed = RacingLine::kCruise;  ///< Of the line, unless the file says otherwise.
};

constexpr SegmentKind kSegments[] = {
    {"start", LayStart},
    {"finish", LayFinish},
    {"checkpoint", LayCheckpoint},
    {"floor", LayFloor},
    {"left", LayLeft},
    {"right", LayRight},
    {"slope", LaySlope, 10},
    {"rails", LayRails, 8},
    {"pipe", LayPipe, 8},
    {"gap", LayGap},
    {"ramp", LayRamp},
    {"trampoline", LayTrampoline},
    {"belt", LayBelt, 10},
    {"ferry", LayFerry},
    {"slider", LaySlider},
    {"seesaw", LaySeesaw, 7},
    {"drawbridge", LayDrawbridge},
    {"fragile", LayFragile},
    {"roller", LayRoller, 8},
    {"spinner", LaySpinner},
    {"windmill", LayWindmill},
    {"cannon", LayCannon},
    {"turret", LayTurret},
    {"boulders", LayBoulders},
};

/// Puts its sky over the level for as long as that is played.
class LevelSky final : public Component {
public:
    // Assigned by BuildLevel from the look of the track's pieces.
    std::shared_ptr<const SkyMaterial> sky;

    void OnEnable() override { Environment::SetSky(sky); }
};

void LaySegments(Track& track, CourseFields& level) {
    const float usualWidth = level.Number("width", kWidths, 4);
    Builder* last = nullptr;
    level.Each("segments", "segment", [&](CourseFields& fields) {
        const SegmentKind& kind = fields.Kind(kSegments);
        // As long as last is null this is the first segment, which has to be a start; afterwards a
        // start is refused.
        if ((kind.lay == LayStart) != !last)
            fields.Refuse("kind", "must be \"start\" in the first segment, and only there");
        // Stores the current builder and tests the previous one, so anything that follows a finish
        // is refused. After the loop, last holds the final segment, or null if there was none, and
        // the check at the end refuses both cases unless it is a finish.
        if (std::exchange(last, kind.lay) == LayFinish) fields.Refuse("kind", "comes after the finish");

        // A drop is given as a positive number and lowers the segment: 3 becomes -3 in y.
        const Vector3 offset(fields.Number("shift", kOffsets, 0), -fields.Number("drop", {0, 20}, 0), 0);
        // A segment without a width takes the level's, which is 4 if the file names none. The
        // speed falls back on the kind, for instance 10 for a belt.
        track.BeginSegment(offset, fields.Number("width", kWidths, usualWidth),
                           fields.Number("speed", {1, 20}, kind.speed));
        // Reset for each segment, so a surface set by one does not carry over to the next.
        track.surface = Surface::Plain;
        kind.lay(track, fields);
        fields.Each("on", "prop", [&](CourseFields& prop) { PutProp(track, prop); });
    });
    if (last != LayFinish) level.Refuse("segments", "must end with a \"finish\"");
}

/// Each piece has mapped its own copy of its mesh. Those that came out alike are drawn in one call if they share one.
void ShareEqualMeshes(SceneObject& level) {
    // The keys are views into the vertices of the meshes stored as values, so those vertices must
    // not change while the map is in use.
    std::unordered_map<std::string_view, MeshPtr> known;
    for (MeshRenderer* renderer : level.GetAllInTree<MeshRenderer>()) {
        const MeshPtr mesh = renderer->GetMesh();
        const std::string_view bytes(reinterpret_cast<const char*>(mesh->vertices.data()),
                                     mesh->vertices.size() * sizeof(Vertex));
        // If the bytes are known, try_emplace leaves the entry alone and returns the earlier mesh.
        // Equal vertices are not enough: the submeshes must match too, or the renderer keeps its
        // own mesh.
        const MeshPtr& first = known.try_emplace(bytes, mesh).first->second;
        if (first != mesh && first->submeshes == mesh->submeshes) renderer->SetMesh(first);
    }
}

void BuildLevel(SceneObject& root, CourseFields& fields) {
    EditScene scene;
    auto& line = root.Add<RacingLine>();
    Track track(fields.Integer("arena", {1, kArenaCount}), line);
    LaySegments(track, fields);
    // Presets write their values after a frame, and the pieces take them up in the next.
    scene.RunFrame();
    scene.RunFrame();

    SceneObject& level = *Scene::Find("LEVEL");
    OrderCheckpoints(level.Require<LevelController>());
    ShareEqualMeshes(level);
    // The children are published and not LEVEL itself, so its controller stays behind and the root
    // is given one below.
    for (SceneObject* piece : level.Children()) scene.Publish(*piece, &root);
    root.Add<LevelController>();
    const ArenaLook& look = track.pieces.look;
    root.Add<LevelSky>().sky = look.sky;
    AddScenery(root, line, look.trim, look.underside);
}

}  // namespace

// The template is named after the file: courses/arena/03.json gives 03. A path without a slash
// also works, as npos + 1 is 0. The lambda holds a copy of the path, because it runs after this
// call has returned.
Template ArenaLevelTemplate(const std::string& file) {
    const std::string name = file.substr(file.rfind('/') + 1);
    return {name.substr(0, name.rfind('.')), [file](SceneObject& root) {
                CourseFields::ReadFile(file, [&](CourseFields& fields) { BuildLevel(root, fields); });
            }};
}

void RegisterArenaLevels() {
    for (int number = 1; number <= kArenaLevelCount; ++number) {
        const std::string file = fmt::format("courses/arena/{:02}.json", number);
        // Numbers without a file are skipped, so the set of levels may have gaps.
        if (!AssetFiles::Exists(file)) continue;
        const std::string address = Game::LevelPath(number);
        // The level is registered under the game's path for its number, and the last part of that
        // path replaces the name taken from the file.
        Assets::RegisterValue(address,
                              Template{address.substr(address.rfind('/') + 1), ArenaLevelTemplate(file).build});
    }
}

}  // namespace orb
