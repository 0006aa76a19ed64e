#pragma once

#include "foundation/singleton.h"
#include "play/recording/game_recorder_player.h"

namespace orb {

/// One opponent: a ball that replays a recorded run, with its place floating over it.
class RaceBall final : public Racer {
public:
    int idplayer = 0;  ///< Its slot, from 1.
    int idata = 0;     ///< Its run, from 1.
    Ref<GameRecorderPlayer> playerAI;
    Ref<SceneObject> Ball;  ///< What is seen of it.
    Ref<SceneObject> img_race;

    /// Takes it back to the start for another race.
    void Reset_Ball();

    void ChooseRun() override;
    void RequestRun(std::function<void(std::shared_ptr<const RecordedRun> run)> deliver) override;
    Vector3 SeenPosition() const override;
    void OnAfterFrame() override;

private:
    Vector3 GridOffset() const;

    float secondsRaced = 0;
};

/// Dresses an opponent in a random ball each time that it is enabled.
class Init_ball final : public Component {
public:
    Ref<SceneObject> Parent;

    void InitBall();
    void OnEnable() override { InitBall(); }
};

/// Goes with the player's ball, stands for it in the ranking, and carries its label.
class BallFollow final : public Singleton<BallFollow> {
public:
    Ref<SceneObject> target;
    Ref<SceneObject> img_race;
    Ref<SceneObject> img_magnet;  ///< Stands on the ball while a magnet runs.

    void OnFrame() override { Object().SetPosition(target->Position()); }
    void OnAfterFrame() override;
};

}  // namespace orb
