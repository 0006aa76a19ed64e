/*
 * Follows the ball along the map's racing line by searching near its last place each frame, and
 * over the whole line once it may have jumped.
 */
#include "content/meta/course_progress.h"

#include "content/courses/racing_line.h"
#include "engine/ui/image.h"
#include "level/map/level_map.h"
#include "meta/game_play.h"
#include "play/ball/ball_behaviour.h"

namespace orb {
namespace {

/// Short enough not to reach the turn of a spiral that lies above or below.
constexpr float kSearchReach = 8;

}  // namespace

void CourseProgress::OnCreate() {
    BallBehaviour::BallResumedEvent.Subscribe(this, [this] { isLost = true; });
}

void CourseProgress::OnAfterFrame() {
    const GamePlay& loader = GamePlay::Instance();
    const Ref<LevelMap> map = loader.LevelEvent ? loader.LevelEvent : loader.currentMap;
    if (isLost || !line) line = map ? map->Object().Get<RacingLine>() : nullptr;
    if (!line) return;

    // The flag is cleared only here, once a line is found, so a missing map leaves the full search
    // pending. Otherwise, at 20 the search covers 12 to 28.
    const float reach = std::exchange(isLost, false) ? line->Length() : kSearchReach;
    along = line->Nearest(BallBehaviour::GetInstance()->Object().Position(), along - reach, along + reach);
    bar->fillAmount = along / line->Length();
}

}  // namespace orb
