#pragma once

#include "play/recording/recorded_run.h"
#include "play/recording/replay_ball.h"

namespace orb {

class Text;

/// A race opponent, as its run player sees it.
class Racer : public Component {
public:
    /// Learns which of the race's runs is its own.
    virtual void ChooseRun() = 0;
    /// Hands over that run on a later frame, or never if it cannot be loaded.
    virtual void RequestRun(std::function<void(std::shared_ptr<const RecordedRun> run)> deliver) = 0;
    /// Where the ball that the player sees stands, which may differ from where its run has it.
    virtual Vector3 SeenPosition() const = 0;
};

/// Replays a recorded run on a ball, one recorded step in each physics step, and shows that ball's place in a race.
class GameRecorderPlayer final : public Component {
public:
    Ref<ReplayBall> ballBehaviour;
    Ref<Racer> raceball;
    bool isplayer = false;  ///< It stands for the player's own ball in the ranking, and replays nothing.

    bool loadFromResources = false;  ///< The run comes from `raceball`, not from `filePath`.
    std::string filePath;
    bool resumeAfterPlay = true;  ///< Hands the ball back to physics at the end.
    bool isAvailable = false;
    bool isPlaying = false;

    // The race
    int index_pos = 0;  ///< The segment of the race path that it is on.
    float Process = 0;  ///< How far along the path it is.
    int number_racing = 0;
    bool Complete = false;        ///< It keeps the place that it has.
    Ref<SceneObject> img_Crown;   ///< The badge of any place but the first.
    Ref<SceneObject> img_Crown1;  ///< That of the first.
    Ref<Text> txt_number;
    Ref<Text> txt_stt;

    /// Starts as soon as the run is there.
    void Play(bool restartLevel, bool refreshRecord);
    void Stop();
    /// Drops the run that it has, and loads it anew.
    void RefreshRecord();
    void SetRank(int rank);
    /// Where the racer is seen, and so where its place is measured.
    Vector3 SeenPosition() const;

    /// The run in a recorded run's XML, or null, with a warning, when the text holds none.
    static std::shared_ptr<RecordedRun> ParseRun(std::string_view xml);

    void OnEnable() override;
    void OnDisable() override { DropRun(); }
    void OnStep() override;

private:
    void Check_data();
    void Init();
    void DropRun();
    void Take(std::shared_ptr<const RecordedRun> parsed);
    Routine PlayWhenLoaded(bool restartLevel);
    void HintNextDrag();

    std::shared_ptr<const RecordedRun> run;  ///< Shared with the asset that it came from.
    RoutineHandle waiting;
    size_t recordFrame = 0;
    size_t currentStepTouches = 0;
};

}  // namespace orb
