#include "content/courses/race_runs.h"
#include "courses/commands.h"
#include "engine/assets/asset_files.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "play/recording/game_recorder.h"

namespace orb::courses {
namespace {

constexpr float kSlowestPace = 0.7f;
constexpr float kFastestPace = 0.94f;  ///< So that a clean run at the racing line's own speed wins.
constexpr float kLanes[] = {-1.2f, 1.2f, -0.4f, 0.5f, 0};
constexpr double kGlideSeconds = 0.5;

/// The first is the best. The field spreads across the road and does not start as one.
drive::Skill SkillOf(int number) {
    const float rank = static_cast<float>(number - 1) / (kRunsPerRace - 1);
    return {.lag = 0.1f * rank,
            .error = 0.08f * rank,
            .pace = Lerp(kFastestPace, kSlowestPace, rank),
            .lane = kLanes[number % std::size(kLanes)]};
}

}  // namespace

bool Record(const std::string& course, int number, RunOptions options, const std::string& assetFolder) {
    options.skill = SkillOf(number);
    options.seed += number;
    CourseRun run(course, options);

    auto& recorder = Scene::Create("Recorder").Add<GameRecorder>();
    const std::string asset = RaceRunAsset(course, number);
    const std::string path = assetFolder.empty() ? AssetFiles::Path(asset) : assetFolder + '/' + asset;
    recorder.filePath = path.substr(0, path.rfind('/') + 1);
    recorder.fileName = path.substr(recorder.filePath.size());

    recorder.StartRecording();
    run.driver.Wait(0.04 * (number * 3 % kRunsPerRace));
    if (!run.autopilot.RunToFinish()) {
        Log::Error("{}: opponent {} did not finish", course, number);
        return false;
    }
    run.driver.Wait(kGlideSeconds);
    return recorder.StopRecording();
}

}  // namespace orb::courses
