/*
 * Numbers a level's instant checkpoints by how deep their handles are in chains of placement, and
 * by distance within a depth. The checkpoints are grouped first, then each group is sorted and
 * numbered in turn, with one count running through them all. Names are not touched here.
 */
#include "level/authoring/order_checkpoints.h"

#include <map>

#include "engine/core/log.h"
#include "level/authoring/pieces/checkpoint_pieces.h"
#include "level/authoring/pieces/fixed_pieces.h"
#include "play/course/level_controller.h"

namespace orb {
namespace {

using Checkpoints = std::vector<ControllerCheckpointInstant*>;

// Counts the handles above this one: 0 for a free handle, 1 for one placed against it, 2 for one
// placed against that.
int DepthOf(const RemoteControl& handle) {
    return handle.PlacementParent() ? DepthOf(*handle.PlacementParent()) + 1 : 0;
}

std::map<int, Checkpoints> GroupByDepth(const Checkpoints& checkpoints) {
    // The map keeps its keys in ascending order, which is what makes the shallower groups come
    // first when numbering.
    std::map<int, Checkpoints> groups;
    for (ControllerCheckpointInstant* checkpoint : checkpoints) {
        if (checkpoint->remoteControl) {
            groups[DepthOf(*checkpoint->remoteControl)].push_back(checkpoint);
        } else {
            // Without a handle there is no depth, so the checkpoint is left out and keeps the
            // number it had.
            Log::Info("Did not find remote for {}", checkpoint->Object().name);
        }
    }
    return groups;
}

void SortByDistance(Checkpoints& group, const Vector3& reference) {
    std::ranges::stable_sort(group, {}, [&](const ControllerCheckpointInstant* checkpoint) {
        const Vector3 position = checkpoint->Object().Position();
        // The coordinates settle equal distances, so the result does not hang on the order in the
        // tree unless two checkpoints share a position.
        return std::tuple(distance(position, reference), position.x, position.y, position.z);
    });
}

}  // namespace

void OrderCheckpoints(LevelController& level) {
    const Checkpoints checkpoints = level.Object().GetAllInTree<ControllerCheckpointInstant>();
    if (checkpoints.empty()) return Log::Info("No checkpoints found!");
    Log::Info("Found {} checkpoints", checkpoints.size());

    const auto* start = level.Object().GetInTree<ControllerLevelStart>();
    // Without a start piece, distances are taken from the world's origin.
    Vector3 reference = start ? start->Object().Position() : kZero;
    int number = 0;
    for (auto& [depth, group] : GroupByDepth(checkpoints)) {
        SortByDistance(group, reference);
        if (group.size() > 1) reference = group.back()->Object().Position();
        for (ControllerCheckpointInstant* checkpoint : group) {
            // Groups of 2 and 3 get the numbers 1 to 2 and 3 to 5.
            checkpoint->checkPointNumber = ++number;
            Log::Info("setting {} to {}", checkpoint->Object().name, number);
        }
    }
}

}  // namespace orb
