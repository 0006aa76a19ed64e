/*
 * Measures how far racers have come along a path of markers, and loads the opponents' recorded
 * runs. Enabling it turns the markers into world positions and running distances, from which each
 * frame of play updates the racers' segments and progress. If the root moves later, the path stays
 * where it was until the next enabling.
 */
#include "meta/race/map_point.h"

#include "meta/game_play.h"
#include "play/recording/game_recorder_player.h"
#include "play/recording/tutorial_record_control.h"
#include "play/run/game.h"

namespace orb {

void Map_Point::OnEnable() {
    positionValues.clear();
    progressValues.clear();
    for (const Vector3& point : points) {
        const Vector3 position = Object().TransformPoint(point);
        // Distance from the first marker: legs of 10 and 15 give 0, 10 and 25.
        progressValues.push_back(
            positionValues.empty() ? 0 : progressValues.back() + distance(positionValues.back(), position));
        positionValues.push_back(position);
    }
}

void Map_Point::OnFrame() {
    if (!Game::IsPlaying()) return;
    for (const auto& racer : GamePlay::Instance().racingControl->gameRecorderPlayer) {
        if (racer) Follow(*racer);
    }
}

void Map_Point::Follow(GameRecorderPlayer& racer) const {
    const Vector3 position = racer.SeenPosition();
    // On a segment 10 long, -1 along it steps back, 4 stays and 12 steps on.
    const int step = Along(position, racer.index_pos) <= 0 ? -1 : IsPast(position, racer.index_pos);
    // Beyond either end a racer stays on the end segment, so its progress can be negative or
    // exceed the path's length.
    racer.index_pos = std::clamp(racer.index_pos + step, 0, LastSegment());
    racer.Process = GetCurrentProgress(position, racer.index_pos);
}

float Map_Point::Along(const Vector3& position, int segment) const {
    // Projects onto the segment's direction, so drifting sideways does not change progress.
    return dot(position - positionValues.at(segment),
               Normalized(positionValues.at(segment + 1) - positionValues[segment]));
}

bool Map_Point::IsPast(const Vector3& position, int segment) const {
    return Along(position, segment) > Length(segment);
}

float Map_Point::Length(int segment) const {
    return progressValues.at(segment + 1) - progressValues[segment];
}

float Map_Point::GetCurrentProgress(const Vector3& ballPosition, int index_pos) const {
    return progressValues.at(index_pos) + Along(ballPosition, index_pos);
}

std::pair<int, int> Map_Point::Get2ClosestPoints(const Vector3& ballPosition) const {
    const auto gap = [&](const Vector3& marker) { return LengthSquared(marker - ballPosition); };
    const int nearest = static_cast<int>(std::ranges::min_element(positionValues, {}, gap) - positionValues.begin());
    // A place just at the end of the segment before lies on the next one.
    const bool leadsOn =
        nearest == 0 || (nearest <= LastSegment() && Along(ballPosition, nearest - 1) >= Length(nearest - 1));
    // With markers at 0, 10 and 25 on a line, 12 is nearest to marker 1 and past it, giving 1 and
    // 2, while 8 gives 0 and 1.
    return leadsOn ? std::pair(nearest, nearest + 1) : std::pair(nearest - 1, nearest);
}

void Map_Point::Getdata(int id, RunCallback action) {
    AssetReference<RecordedRun>& run = assetData.at(id - 1);
    run.Load(this, [action = std::move(action)](const std::shared_ptr<RecordedRun>& loaded) {
        if (loaded && action) action(loaded);
    });
    GamePlay::Instance().listdataInit.push_back(run);
}

Routine Map_Point::ICheck(Action action) {
    while (std::ranges::none_of(assetData, &AssetReference<RecordedRun>::IsDone)) co_await NextFrame{};
    action();
}

}  // namespace orb
