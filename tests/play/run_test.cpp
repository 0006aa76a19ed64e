/*
 * Plays whole runs in a simulated game, on the practice course or a bare floor, and checks how a
 * run starts, pauses, falls, respawns, changes level and finishes. Swipes, the autopilot or a
 * shove off the side bring the ball into a situation, and then positions, level time and the
 * states passed through are compared. `TakeStates` empties the record it returns, so a list begins
 * where the last call left off, and a bare call drops what came before the part under test.
 */
#include <gmock/gmock.h>

#include "content/courses/practice_course.h"
#include "engine/assets/assets.h"
#include "engine/assets/primitives.h"
#include "engine/render/mesh_renderer.h"
#include "play/course/checkpoint_instant.h"
#include "play/course/level_controller.h"
#include "play/course/level_end.h"
#include "play/course/level_finish_activator.h"
#include "play/course/spawn_point.h"
#include "play/run/arena_link.h"
#include "play/run/game_time_keeper.h"
#include "play_test.h"

namespace orb {
namespace {

using enum GameState;
using testing::ElementsAre;

struct Runs : PlayTest {
    // Steers first and asks `isDone` second on each poll, with 60 as the limit. A failed
    // `ASSERT_TRUE` leaves this helper but not the test that called it, which then goes on with
    // the ball wherever it got to.
    void AutoplayUntil(const std::function<bool()>& isDone) {
        drive::Autopilot autopilot(*game);
        ASSERT_TRUE(game->WaitUntil([&] { return autopilot.Steer(), isDone(); }, 60));
    }
    /// As though it had been knocked off the side.
    void Fall() {
        Ball().Object().SetPosition(Position() + Vector3(500, 0, 0));
        ASSERT_TRUE(game->WaitUntil([] { return Ball().initState || Ball().dying; }));
    }
};

TEST_F(Runs, GoesThroughItsStatesFromLoadToFinish) {
    Play(PracticeCourse());
    EXPECT_THAT(TakeStates(), ElementsAre(LevelLoading, LevelReady, WillSpawn, SpawningForStart, ReadyToStart));
    EXPECT_EQ(Game::levelTime(), 0);

    SwipeForward();
    Game::Pause();
    const float atPause = Game::levelTime();
    game->Wait(3);
    Game::Unpause(true);
    EXPECT_EQ(Game::levelTime(), atPause);
    EXPECT_THAT(TakeStates(), ElementsAre(Playing, Paused, Playing));

    std::string heard;
    // All three handlers write into one string, so it also keeps the order between different
    // events. Numbers get no space: checkpoints 1 and 2, then the two finish events, make "12 gate
    // rest".
    Game::CheckpointActivatedEvent.Subscribe(this, [&](int number) { heard += std::to_string(number); });
    Game::GameWillFinishEvent.Subscribe(this, [&] { heard += " gate"; });
    Game::GameFinishEvent.Subscribe(this, [&] { heard += " rest"; });
    Script("autoplay");
    const float time = Game::levelTime();
    game->Wait(1);
    EXPECT_EQ(heard, "12 gate rest");
    EXPECT_THAT(TakeStates(), ElementsAre(Finished));
    EXPECT_EQ(Game::gameStatePrevious, Finished);
    EXPECT_EQ(Game::levelTime(), time);
    EXPECT_TRUE(IsNear(Position(), Scene::Find("Level Finish")->Position() + kUp * 0.75f, 0.01f));
}

// `Unpause(true)` also brings back the state from before the pause, here ReadyToStart, where the
// timer does not run. `Unpause(false)` leaves `gameState` at Paused for the caller to set, yet one
// second of waiting still adds one second of level time.
TEST_F(Runs, AResumeThatLeavesTheStateToItsCallerStillRunsTimeAndTheTimer) {
    PlayOnFloor();
    Game::Pause();
    game->Wait(1);
    Game::Unpause(true);
    game->Wait(1);
    EXPECT_EQ(Game::levelTime(), 0);

    SwipeForward();
    Game::Pause();
    const float atPause = Game::levelTime();
    Game::Unpause(false);
    EXPECT_EQ(Game::gameState, Paused);
    EXPECT_EQ(Time::Scale(), 1);
    game->Wait(1);
    EXPECT_NEAR(Game::levelTime(), atPause + 1, 0.05f);
}

TEST_F(Runs, AFallReturnsToTheLastCheckpointAndARestartArmsItAgain) {
    Play(PracticeCourse());
    const Vector3 start = Position();
    auto& gate = *Scene::Find<CheckpointInstant>();
    SwipeForward();
    TakeStates();
    // No gate is passed yet, so this fall restarts the run. The same fall after the gate gives
    // SpawningForReset and ReadyToContinue, and the level time is kept.
    Fall();
    EXPECT_THAT(TakeStates(), ElementsAre(WillSpawn, SpawningForRestart, ReadyToStart));

    AutoplayUntil([&] { return gate.IsActivated(); });
    // The whole arch shows that it is passed, the beam over the road as well as the posts.
    EXPECT_EQ(gate.mesh->materials, gate.list_maton);
    for (const auto& part : gate.alike) EXPECT_EQ(part->materials, gate.list_maton);
    Fall();
    EXPECT_THAT(TakeStates(), ElementsAre(Playing, WillSpawn, SpawningForReset, ReadyToContinue));
    game->Wait(1);
    EXPECT_TRUE(IsNear(Position(), gate.spawnPosition, 0.1f));
    EXPECT_NEAR(Camera().currentAngleHorizontal, 60, 1);
    EXPECT_GT(Game::levelTime(), 5);

    // `true` starts the run over although the gate was passed. The level time is 0 at once, before
    // the 0.25 delay is over; the rest is checked after the spawn.
    Game::Respawn(true, 0.25f);
    EXPECT_EQ(Game::levelTime(), 0);
    game->Wait(2);
    EXPECT_THAT(TakeStates(), ElementsAre(WillSpawn, SpawningForRestart, ReadyToStart));
    EXPECT_TRUE(IsNear(Position(), start, 0.01f));
    EXPECT_FALSE(gate.IsActivated());
    for (const auto& part : gate.alike) EXPECT_EQ(part->materials, gate.list_matoff);
}

TEST_F(Runs, AContactCheckpointDoesNotCountForABallThatFallsRightAfterIt) {
    Play(PracticeCourse());
    const SceneObject& landing = *Scene::Find("Landing");
    AutoplayUntil([&] { return dot(Position() - landing.Position(), landing.Forward()) > 2; });
    Fall();
    game->Wait(3);
    EXPECT_TRUE(IsNear(Position(), Scene::Find<CheckpointInstant>()->spawnPosition, 0.1f));
}

TEST_F(Runs, AFasterBallMayFallFurther) {
    PlayOnFloor(40);
    float liftOff = 0, drop = 0, speed = 0;
    BallBehaviour::BallLiftOffEvent.Subscribe(this, [&] { liftOff = Position().y; });
    // Drop and speed are taken inside the event, while the ball is still falling, because the
    // respawn that follows changes both.
    Game::WillDieEvent.Subscribe(this, [&] {
        drop = liftOff - Position().y;
        speed = Velocity().z;
    });
    for (const int swipes : {1, 6}) {
        SwipeForward(swipes);
        ASSERT_TRUE(game->WaitUntil([] { return Ball().initState; }, 30));
        // The drop allowed grows with forward speed: 30 + 8 * 9 / 18 = 34 at speed 9, and 38 at
        // speed 18. The next check makes sure that the two rounds really differ in speed.
        EXPECT_NEAR(drop, 30 + 8 * speed / 18, 0.6f);
        EXPECT_EQ(speed > 12, swipes == 6);
        game->Wait(1);
    }
}

TEST_F(Runs, UnderTheArenaARespawnWaitsToBeAskedForAndToBeContinued) {
    PlayOnFloor();
    ArenaLink::shell = ArenaLink::economy = Scene::Create("UI").Add<Component>();
    int asked = 0;
    Game::WillRespawnEvent.Subscribe(this, [&] { ++asked; });
    SwipeForward();
    TakeStates();
    Fall();
    game->Wait(6);
    EXPECT_FALSE(Game::ballActive());

    Game::Respawn(false, 0.5f);
    game->Wait(1);
    // Cancelling a spawn under way stops time. Continuing passes through SpawningForRestart a
    // second time and sets time going, but `WillRespawnEvent` is not raised again.
    Game::CancelRespawn();
    EXPECT_EQ(Time::Scale(), 0);
    Game::ContinueRespawn();
    EXPECT_THAT(TakeStates(),
                ElementsAre(WillSpawn, SpawningForRestart, CanceledSpawn, SpawningForRestart, ReadyToStart));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Runs, AnUnloadJustAfterASpawnLeavesTheBallParkedAndAMissingLevelEndsItsLoad) {
    PlayOnFloor();
    // These three calls share one frame, so the unload meets a respawn that was only just asked
    // for. That respawn must not fetch the ball back from its parking position later.
    Game::Respawn(true, 0);
    Game::UnloadLevel();
    Game::LoadLevel(7);
    game->Wait(10);
    EXPECT_EQ(Position(), Vector3(10000));
    EXPECT_FALSE(Game::IsLevelLoading() || Scene::Find("Floor"));
    EXPECT_EQ(Game::LevelPath(7), "LevelTemplates/Level.07/Level.07");
}

TEST_F(Runs, ALoadedLevelIsCentredAndTheBallComesBackAboveItsStartMarker) {
    PlayOnFloor();
    // The spawn point lies above the marker by lift times scale: 2 * 0.5415 = 1.083, then 2 * 0.75
    // = 1.5. Start at z = 0 and finish at z = 100 have their middle at 50, so the level moves to z
    // = -50. The second round loads over the first, whose controller must be gone.
    for (const auto& [marker, lift] : {std::pair{"Level Start", 0.5415f}, {"Level Start Old", 0.75f}}) {
        Assets::RegisterValue(Game::LevelPath(5),
                              Template{"Level.05", [marker](SceneObject& root) {
                                           root.AddChild(marker).SetLocalScale(Vector3(2)).SetRotation(Euler(0, 90, 0));
                                           root.AddChild("Level Finish", {0, 0, 100});
                                       }});
        TakeStates();
        Game::LoadLevel(5);
        ASSERT_TRUE(game->WaitUntil([] { return !Game::IsLevelLoading(); }));
        game->Wait(0.5);
        EXPECT_THAT(TakeStates(),
                    ElementsAre(LevelLoading, NoGame, LevelReady, WillSpawn, SpawningForStart, ReadyToStart))
            << marker;
        EXPECT_EQ(Scene::FindAll<LevelController>().size(), 1u) << marker;
        EXPECT_EQ(Scene::Find("LEVEL Level.05")->Position(), Vector3(0, 0, -50)) << marker;
        EXPECT_TRUE(IsNear(SpawnPoint::GetSceneObject().Position(), Vector3(0, 2 * lift, -50))) << marker;
        EXPECT_TRUE(IsNear(SpawnPoint::GetSceneObject().Forward(), kRight)) << marker;
        EXPECT_TRUE(SpawnPoint::isLevelStart) << marker;
        // With nothing under it, it has dropped straight down from there.
        EXPECT_TRUE(IsNear(Horizontal(Position()), Horizontal(SpawnPoint::GetSceneObject().Position()))) << marker;
        EXPECT_EQ(Game::currentLevelNumber, 5);
    }
}

TEST_F(Runs, AnActivatorOpensTheFinishUntilTheWorldIsReset) {
    // The button lies in the ball's way at z = 5 and the goal 100 off to the side, so the swipe
    // reaches the one without the other.
    PlayOnFloor(2000, [](SceneObject& root) {
        root.AddChild("Goal", {100, 0, 0}).Add<LevelEnd>();
        SceneObject& button = root.AddChild("Button", {0, 0.5f, 5});
        button.Add<BoxCollider>().SetTrigger(true);
        auto& activator = button.Add<LevelFinishActivator>();
        activator.buttonBody = button.AddChild("Body");
        activator.buttonBody->Add<MeshRenderer>(Primitives::Cube(), MakeMaterial());
        activator.materialActivated = activator.materialDeactivated = MakeMaterial();
    });
    const LevelEnd& finish = *Scene::Find<LevelEnd>();
    EXPECT_FALSE(finish.isActive);
    SwipeForward();
    game->Wait(2);
    EXPECT_TRUE(finish.isActive);

    Game::Respawn(true, 0);
    game->Wait(0.1);
    EXPECT_FALSE(finish.isActive);
    EXPECT_EQ(Scene::Find("Body")->LocalScale(), kOne);
}

// Starting a running timer does not reset it: 125.456 s is 2 min and 5.456 s, rounded to 02:05.46.
// Another 4000 s takes the sum past 3600, so the reading is held at 59:59.99, and a stop and start
// does not move it.
TEST_F(Runs, TheTimerStopsForGoodJustShortOfAnHour) {
    LaunchScene([] {});
    GameTimeKeeper& timer = GameTimeKeeper::GetInstance();
    timer.StartTimer();
    Engine::Current().GetClock().Sleep(125.456);
    timer.StartTimer();
    EXPECT_EQ(timer.ToString(), "02:05.46");
    Engine::Current().GetClock().Sleep(4000);
    timer.StopTimer();
    timer.StartTimer();
    EXPECT_EQ(timer.ToString(), "59:59.99");
}

}  // namespace
}  // namespace orb
