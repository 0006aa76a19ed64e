/*
 * Checks a run's way from play to file and back: a recorder saves the steps and drags as XML,
 * RecordedRun converts between that text and its structs, and a ghost's player reads the file at
 * its filePath and replays it. Other tests cover touch offsets taken and replayed in memory, the
 * hints drawn for recorded drags, and the ranking of several ghosts. Tests that need RunShell
 * begin at the menu through MetaTest; the rest build their course directly through PlayTest.
 */
#include <filesystem>

#include "content/courses/practice_course.h"
#include "engine/platform/files.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_support/meta_test.h"
#include "play/recording/game_recorder.h"
#include "play/recording/game_recorder_player.h"
#include "play/recording/touch_offsets.h"
#include "play/recording/tutorial_interface.h"
#include "play/recording/tutorial_record_control.h"
#include "play/run/run_shell.h"
#include "play_test.h"

namespace orb {
namespace {

constexpr std::string_view kStep = R"(<b pos="0.50000;-2.00000;0.00000" rot="1.00000;0.00000;0.00000;0.00000" )"
                                   R"(vel="0.00000;0.00000;12.34567" avel="-0.00250;0.00000;0.00000"/>)";

// The default touch data is the empty element that a run without drags writes.
std::string Document(const std::string& steps, const std::string& touchData = "<TouchData/>") {
    return "<GameRecord><BallData>" + steps + "</BallData>" + touchData + "</GameRecord>";
}

struct RunRecording : PlayTest {
    /// Set up, and so with its file chosen.
    GameRecorderPlayer& AddGhost() {
        SceneObject& ghost = Scene::Create("Ghost");
        auto& player = ghost.Add<GameRecorderPlayer>();
        player.ballBehaviour = ghost.Add<GhostBall>();
        player.img_Crown = ghost.AddChild("Badge");
        player.img_Crown1 = ghost.AddChild("Crown");
        player.txt_number = ghost.AddChild("Number").Add<Text>();
        player.txt_stt = ghost.AddChild("Suffix").Add<Text>();
        // Callers replace filePath, write to it or set Process as soon as this returns, so setup
        // has to be over by then.
        game->Wait(0.6);
        return player;
    }
};

using RecordingOnAMap = MetaTest;

TEST(RecordedRun, HasExactlyItsStatedFormAndReadsEitherSeparator) {
    RecordedRun run{.steps = {{{0.5f, -2, 0}, {}, {0, 0, 12.34567f}, {-0.0025f, 0, 0}}}};
    EXPECT_EQ(run.ToXml(), Document(std::string(kStep)));

    run.drags = {{12, {0.5f, 0.25f, 0}, {0.5f, 0.75f, 0}, 0.3f}};
    const std::string xml = run.ToXml();
    EXPECT_EQ(
        xml,
        Document(
            std::string(kStep),
            R"(<TouchData><t f="12" posS="0.50000;0.25000;0.00000" posE="0.50000;0.75000;0.00000" dur="0.30000"/></TouchData>)"));

    // Vector parts are split by semicolons, so a decimal comma stays unambiguous:
    // "0,50000;0,25000" reads as 0.5 and 0.25. Writing the run out again must give points.
    std::string withCommas = xml;
    std::ranges::replace(withCommas, '.', ',');
    EXPECT_EQ(RecordedRun::FromXml(withCommas).ToXml(), xml);
}

TEST_F(RunRecording, AReplayRetracesTheRunStepForStep) {
    Play(PracticeCourse());
    GameRecorderPlayer& player = AddGhost();
    auto& recorder = Scene::Create("Recorder").Add<GameRecorder>();
    std::vector<Vector3> original, replayed;
    // Adds the body's position after each step and never ends by itself. It holds references, so
    // the ball and the path must outlive it.
    const auto trace = [](const SceneObject& ball, std::vector<Vector3>& path) -> Routine {
        for (;;) {
            co_await NextStep{};
            path.push_back(ball.Require<RigidBody>().Position());
        }
    };

    recorder.StartRecording();
    // The trace adds its first entry only after the next step, so the starting position is put in
    // by hand.
    original.push_back(Ball().GetRigidbodyPosition());
    recorder.StartRoutine(trace(Ball().Object(), original));
    Script("autoplay");
    recorder.StopRoutines();
    // Replayed entry i is compared with the position before recorded step i. Three steps leave p0,
    // p1, p2, p3 here, and dropping p3 gives the three entries that a replay of three steps
    // yields.
    original.pop_back();
    ASSERT_TRUE(recorder.StopRecording());

    player.filePath = dataFolder.PathOf("RecorMap1_0.xml");
    player.Play(false, true);
    player.StartRoutine(trace(player.Object(), replayed));
    ASSERT_TRUE(game->WaitUntil([&] { return !player.isPlaying; }, 60));
    ASSERT_EQ(replayed.size(), original.size());
    for (size_t i = 0; i < original.size(); ++i) ASSERT_TRUE(IsNear(replayed[i], original[i], 1e-3f)) << i;
    EXPECT_GT(RecordedRun::FromXml(*ReadFile(player.filePath)).drags.size(), 1u);
}

TEST_F(RecordingOnAMap, AFailedSaveIsReportedAndNotCounted) {
    LaunchToMenu();
    const int& count = RunShell::Current()->Record().count_race;
    auto& recorder = Scene::Create("Recorder").Add<GameRecorder>();
    // A plain file named "recordings" makes it impossible to create the folder recordings/2
    // beneath it, so the save has to fail.
    ASSERT_TRUE(WriteFileAtomically(dataFolder.PathOf("recordings"), "a file in the folder's way"));
    const auto recordTo = [&](int folder) {
        recorder.BTN(folder);
        recorder.StartRecording();
        game->Wait(0.1);
        return recorder.StopRecording();
    };
    EXPECT_FALSE(recordTo(2));
    EXPECT_EQ(log.Take("recordings/2/RecorMap1_0.xml"), 1);
    EXPECT_EQ(count, 0);

    std::filesystem::remove(dataFolder.PathOf("recordings"));
    EXPECT_TRUE(recordTo(3));
    EXPECT_TRUE(ReadFile(dataFolder.PathOf("recordings/3/RecorMap1_0.xml")));
    EXPECT_EQ(count, 1);
}

/// What the ball's steering holds after each step of play, as the components that come before it left it.
struct SteeringWatch final : Component {
    std::vector<Vector3> seen;
    void OnStep() override {
        // Steps outside play are skipped, so an index into seen counts steps of play and can be
        // matched with a frame's frameCount.
        if (Game::IsPlaying()) seen.push_back(BallBehaviour::GetInstance()->touchOffset);
    }
};

TEST_F(RecordingOnAMap, TouchOffsetsAreStoredWithTheirStepAndReplayedInStepUntilTheyRunOut) {
    LaunchToMenu();
    RunShell::Current()->Flags().record = true;
    const ListFrame& taken = Record_Ball::Instance().Listframe;
    StartPlay();
    game->Wait(1);
    game->Drag({0.5f, 0.3f}, {0.6f, 0.6f}, 0.3);
    game->Wait(0.5);
    ASSERT_GT(taken.Frame.size(), 3u);
    // framecur advances on each recorded step, while Frame gains an entry only for steps with a
    // drag.
    EXPECT_GT(taken.framecur, std::ssize(taken.Frame)) << "steps without a drag store nothing";
    for (size_t i = 1; i < taken.Frame.size(); ++i) EXPECT_LT(taken.Frame[i - 1].frameCount, taken.Frame[i].frameCount);
    const int recordedSteps = taken.framecur;

    // Recording is switched off before the replay, so the list being replayed stays as it was
    // taken.
    RunShell::Current()->Flags().record = false;
    SceneObject& replay = Scene::Create("Replay");
    replay.Add<AI_TouchOffset>();
    // Added after AI_TouchOffset, so that it sees the offset set in the same step.
    const auto& watch = replay.Add<SteeringWatch>();
    // Turns the step count into seconds and runs one second longer, which takes the replay past
    // its last stored frame.
    game->Wait(recordedSteps * Time::Step() + 1);
    EXPECT_EQ(taken.framecur, recordedSteps) << "nothing is taken while the switch is off";
    ASSERT_GT(std::ssize(watch.seen), recordedSteps);
    for (const Frame& frame : taken.Frame) {
        EXPECT_EQ(watch.seen.at(frame.frameCount), Vector3(frame.touchOffset, 0)) << frame.frameCount;
    }
}

TEST_F(RunRecording, AMissingEmptyOrMalformedRunIsLoggedAndDoesNotPlay) {
    PlayOnFloor();
    GameRecorderPlayer& player = AddGhost();
    player.Play(false, true);
    EXPECT_EQ(log.Take("no record found (IOException)"), 1);

    const std::string good = Document(std::string(kStep));
    // In turn: an empty file, no steps, a text cut off just after "rot=", a step with only a
    // position, values that are not numbers, and a good step with a drag whose f exceeds the
    // 32-bit limit of 2147483647.
    for (const std::string& text : {std::string(), Document(""), good.substr(0, 60), Document("<b pos='1;2;3'/>"),
                                    Document("<b pos='x;y;z' rot='' vel='' avel=''/>"),
                                    Document(std::string(kStep), "<TouchData><t f='99999999999'/></TouchData>")}) {
        ASSERT_TRUE(WriteFileAtomically(player.filePath, text, Durability::Cached));
        player.Play(false, true);
        game->Wait(0.1);
        EXPECT_EQ(log.Take("RefreshRecord"), 1) << text;
        EXPECT_FALSE(player.isAvailable || player.isPlaying) << text;
    }

    // There, but not to be read: a folder stands in for a file that is refused even to the superuser.
    std::filesystem::remove(player.filePath);
    std::filesystem::create_directory(player.filePath);
    player.Play(false, true);
    EXPECT_EQ(log.Take("no record found (IsolatedStorageException)"), 1);
    EXPECT_FALSE(player.isAvailable || player.isPlaying);
    std::filesystem::remove(player.filePath);
}

TEST_F(RunRecording, EveryDragIsHintedEvenOneInTheFirstSteps) {
    PlayOnFloor();
    SceneObject& overlay = Scene::Create("Tutorial Canvas");
    // Kept inactive until its references are filled in, so whatever it does on becoming active
    // finds them set.
    auto& view = AddUiChild(overlay, "View").SetActive(false).Add<TutorialTouchView>();
    view.canvasRect = RectTransform::Of(overlay).SetSize({1000, 1000});
    // One image serves as hand and both trail ends, so the checks below all look at the same
    // object.
    view.trailHead = view.trailTail = view.hand = AddUiChild(view.Object(), "Hand").Add<Image>();
    view.Object().SetActive(true);
    overlay.Add<TutorialInterface>().touchView = view;

    GameRecorderPlayer& player = AddGhost();
    RecordedRun run{.steps = std::vector<RecordedRun::Step>(100)};
    run.drags = {{2, {0.5f, 0.2f, 0}, {0.5f, 0.8f, 0}, 0.2f}, {60, {0.9f, 0.5f, 0}, {0.1f, 0.5f, 0}, 0.2f}};
    ASSERT_TRUE(WriteFileAtomically(player.filePath, run.ToXml(), Durability::Cached));
    player.Play(false, true);
    game->Wait(1);
    // The first drag ends at (0.5, 0.8), which is (500, 800) on a canvas of 1000 by 1000. Its hint
    // has already moved there and faded out.
    EXPECT_EQ(view.Transform().AnchoredPosition(), Vector2(500, 800));
    EXPECT_EQ(view.hand->color.a, 0);
    game->Wait(0.2);
    EXPECT_EQ(view.hand->color.a, 1);
    // The second drag runs from x 0.9 to 0.1, so the trail's head must point left.
    EXPECT_TRUE(IsNear(view.trailHead->Object().Up(), -kRight));
}

TEST_F(RunRecording, RacersAreRankedByProgressAndTiesKeepTheirOrder) {
    PlayOnFloor();
    std::vector<Ref<GameRecorderPlayer>> racers;
    for (const float progress : {5, 9, 5, 5, 1}) racers.emplace_back(AddGhost())->Process = progress;
    TutorialRecordControl::Instance().gameRecorderPlayer = racers;
    // Destroyed after the list is handed over, so the ranking meets a reference to a racer that is
    // gone.
    racers[3]->Object().Destroy();
    SwipeForward();

    std::string labels;
    for (const auto& racer : racers) {
        if (racer)
            labels += racer->txt_number->text + racer->txt_stt->text + (racer->img_Crown1->IsActive() ? "* " : " ");
    }
    // Progress 5, 9, 5 and 1 remain. The 9 leads and alone wears the crown, the two fives take
    // second and third in list order, and the 1 comes fourth, with no place left open for the
    // destroyed racer.
    EXPECT_EQ(labels, "2nd 1st* 3rd 4th ");
}

}  // namespace
}  // namespace orb
