#pragma once

#include "play/run/run_shell.h"

namespace orb {

/// Tells analytics of the milestones that finishing the player's present level reaches.
void LogFinishMilestones(const RunRecord& player, const RunShell::Usage& usage);

}  // namespace orb
