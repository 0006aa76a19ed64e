#pragma once

namespace orb {

class LevelController;

/// Numbers the instant checkpoints of a level that is being edited, from 1. A handle placed against another comes
/// later on the course than that one; among equals, the nearer to the last comes first.
void OrderCheckpoints(LevelController& level);

}  // namespace orb
