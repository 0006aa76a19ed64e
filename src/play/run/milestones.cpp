/*
 * Logs the milestones tied to the level just finished; several lists can match the same level.
 */
#include "play/run/milestones.h"

#include "sdk/tracker/tracker_manager.h"

namespace orb {

void LogFinishMilestones(const RunRecord& player, const RunShell::Usage& usage) {
    using enum ML_EVENT_TYPE;
    // One milestone for each level from `firstLevel` on.
    const auto log = [&](int firstLevel, std::initializer_list<ML_EVENT_TYPE> milestones) {
        // Level 8 against a first level of 7 gives index 1, past the end of a list of one, so
        // nothing is logged.
        const int index = player.level - firstLevel;
        if (index >= 0 && index < std::ssize(milestones)) TrackerManager::LogEventML(milestones.begin()[index]);
    };

    // Finishing level 7 is what brings the player up to level 8, hence the numbers one apart.
    log(7, {fs3_level_up_8});
    log(10, {fs3_level_up_11});
    if (usage.isFirstSession) {
        log(7, {fs3_level_up_8_s1});
        log(10, {fs3_level_up_11_s1});
    }
    log(1, {level_complete_1, level_complete_2, level_complete_3, level_complete_4, level_complete_5, level_complete_6,
            level_complete_7, level_complete_8, level_complete_9, level_complete_10});
    if (player.session == 1) log(12, {level_complete_12_s1, level_complete_13_s1, level_complete_14_s1});
    if (usage.dayActive == 0) log(16, {level_complete_16_d0, level_complete_17_d0, level_complete_18_d0});
}

}  // namespace orb
