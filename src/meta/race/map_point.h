#pragma once

#include "engine/assets/asset_reference.h"
#include "foundation/singleton.h"
#include "play/recording/recorded_run.h"

namespace orb {

class GameRecorderPlayer;

/// On the root of a race map: its path, by which racers are ranked, and its opponents' recorded runs.
class Map_Point final : public Singleton<Map_Point> {
public:
    using RunCallback = std::function<void(std::shared_ptr<const RecordedRun> run)>;

    std::vector<Vector3> points;  ///< At least two, in the root's own space.
    /// Each is read from its XML when loaded, and only what was read is kept: a third of the room that the text took.
    std::vector<AssetReference<RecordedRun>> assetData;

    /// Loads a run, counted from 1. One that cannot be loaded calls nothing.
    void Getdata(int id, RunCallback action);
    /// Calls `action` once any of the runs has been loaded.
    Routine ICheck(Action action);

    /// Moves a racer on, or back, by at most one segment, and measures its progress along the path.
    void Follow(GameRecorderPlayer& racer) const;
    /// How far along the path a place on that segment lies.
    float GetCurrentProgress(const Vector3& ballPosition, int index_pos) const;
    /// The two markers that a place lies between.
    std::pair<int, int> Get2ClosestPoints(const Vector3& ballPosition) const;

    void OnEnable() override;
    void OnFrame() override;

private:
    int LastSegment() const { return static_cast<int>(positionValues.size()) - 2; }
    /// From the segment's start; negative before it.
    float Along(const Vector3& position, int segment) const;
    bool IsPast(const Vector3& position, int segment) const;
    float Length(int segment) const;

    std::vector<Vector3> positionValues;
    std::vector<float> progressValues;
};

}  // namespace orb
