#include "level/platforms/ferry_bar.h"

#include "content/courses/arena/arena_level.h"
#include "content/courses/course_file.h"
#include "content/courses/ferry_fittings.h"
#include "engine/assets/asset_files.h"
#include "engine/scene/scene.h"
#include "level/platforms/platform_mobile.h"
#include "play/play_test.h"

namespace orb {
namespace {

using Move = PlatformMobile::ActionType;

constexpr double kCycle = 15;  ///< Seconds within which the ferry comes round to any point of its round.

/// A real course under way, and its first ferry. On the maps' slow one, and on the arena's first, players kept
/// falling off.
struct FerryBars : PlayTest, testing::WithParamInterface<std::string> {
    void SetUp() override { Start(GetParam()); }
    void Start(const std::string& course) {
        const std::string file = AssetFiles::Path(course);
        Play(course.starts_with("courses/arena/") ? ArenaLevelTemplate(file) : CourseTemplate(file));
        Swipe({0, 0.02f});
        ASSERT_TRUE(Game::IsPlaying());
        const auto fromStart = [start = Position()](const FerryBar* bar) {
            return distance(bar->Object().Position(), start);
        };
        for (FerryBar* bar : Scene::FindAll<FerryBar>()) {
            // A slider's dock has a bar too, but its deck none.
            const bool hasDeckBars = std::ranges::any_of(Scene::FindAll<FerryBar>(), [bar](const FerryBar* other) {
                return other->ferry == bar->ferry && other->Object().Get<RigidBody>();
            });
            if (!bar->Object().Get<RigidBody>() && hasDeckBars && (!dock || fromStart(bar) < fromStart(dock.Get())))
                dock = bar;
        }
        ASSERT_TRUE(dock);
        ferry = dock->ferry;
        for (FerryBar* bar : Scene::FindAll<FerryBar>()) {
            // The deck's own bars: the one that lets the ball on opens at the dock, as the dock's does.
            if (bar->ferry == ferry && bar->Object().Get<RigidBody>())
                (dot(bar->away, dock->away) > 0 ? back : front) = bar;
        }
        ASSERT_TRUE(back && front);
    }

    Vector3 Forward() const { return dock->Object().Rotation() * kForward; }
    bool RestsAtDock() const { return Rests() && distance(back->Object().Position(), dock->Object().Position()) < 1; }
    bool Rests() const { return ferry->CurrentAction() == Move::pause; }
    void WaitForDeparture() {
        ASSERT_TRUE(game->WaitUntil([this] { return RestsAtDock(); }, kCycle));
        ASSERT_TRUE(game->WaitUntil([this] { return ferry->CurrentAction() == Move::move; }, kCycle));
    }
    static void PutBall(const Vector3& position, const Vector3& velocity = kZero) {
        Ball().Freeze();
        Ball().Object().SetPosition(position);
        Ball().rigidbody->SetVelocity(velocity);
    }
    static float Radius() { return Ball().Object().Require<SphereCollider>().Radius(); }
    /// Where the ball rests on the deck, `along` its middle.
    Vector3 OnDeck(float along) const { return ferry->Object().Position() + Forward() * along + kUp * Radius(); }

    Ref<PlatformMobile> ferry;
    Ref<FerryBar> dock, back, front;
};

/// The maps' ferry, which carries its rider.
struct MapFerryBars : FerryBars {
    void SetUp() override { Start("courses/meta/009.json"); }
};

TEST_P(FerryBars, WhileTheFerryIsAwayTheDockEndsInABar) {
    WaitForDeparture();
    game->Wait(0.5);
    const Vector3 end = dock->Object().Position();
    PutBall(end - Forward() * 3.0f + kUp * Radius(), Forward() * 15.0f);
    game->Wait(1.5);
    EXPECT_NEAR(Position().y, end.y + Radius(), 0.1f);
    EXPECT_LT(dot(Position() - end, Forward()), 0);
    EXPECT_FALSE(dock->IsOpen());
}

TEST_P(FerryBars, ABallThatHitsTheBarAtASlantIsNotThrownOffTheDock) {
    const Vector3 end = dock->Object().Position();
    const Vector3 right = cross(kUp, Forward());
    for (const float side : {-1.0f, 1.0f}) {
        for (const float speed : {6.0f, 12.0f}) {
            WaitForDeparture();
            game->Wait(0.5);
            PutBall(end - Forward() * 2.0f + right * side + kUp * Radius(), Forward() * speed + right * (side * 3));
            game->Wait(1.5);
            EXPECT_NEAR(Position().y, end.y + Radius(), 0.1f) << side << ' ' << speed;
            EXPECT_LT(dot(Position() - end, Forward()), 0) << side << ' ' << speed;
        }
    }
}

// Seen from beyond the bar, the ball stands higher than the bar does, so the eye need not come in past it.
TEST_P(FerryBars, ACameraThatLooksBackOverTheBarKeepsItsDistance) {
    // Over the ride the camera keeps to the road on; this is about an eye that looks back the other way.
    for (CameraViewTrigger* zone : Scene::FindAll<CameraViewTrigger>()) zone->Object().SetActive(false);
    WaitForDeparture();
    const Vector3 end = dock->Object().Position();
    PutBall(end - Forward() * (Radius() + 0.2f) + kUp * Radius());
    // Placed so, as at a respawn: the camera does not turn after a ball that only creeps.
    Ball().heading = -Forward();
    Ball().initState = true;
    OrbitCamera::instantToTarget = true;
    game->Wait(0.5);
    const OrbitCamera& rig = Camera();
    const Vector3 placed =
        Euler(rig.currentAngleVertical, rig.currentAngleHorizontal, 0) * Vector3(0, 1, -rig.currentDistance);
    ASSERT_GT(dot(placed, Forward()), 1) << "the eye is out over the drop";
    EXPECT_TRUE(IsNear(rig.Object().Position() - Position(), placed, 0.01f));
}

TEST_F(MapFerryBars, APushDuringTheRideLeavesTheBallOnTheDeck) {
    const Vector3 right = cross(kUp, Forward());
    for (const Vector3& way : {Forward(), -Forward(), right, -right, Normalized(Forward() + right)}) {
        WaitForDeparture();
        PutBall(OnDeck(0));
        game->Wait(0.3);
        ASSERT_EQ(Ball().Object().Parent(), &ferry->Object());
        const Vector3 ride = ferry->Object().Require<RigidBody>().Velocity();
        Ball().rigidbody->SetVelocity(ride + way * 15.0f);
        ASSERT_TRUE(game->WaitUntil([this] { return Rests(); }, kCycle));
        const Vector3 fromDeck = Position() - ferry->Object().Position();
        EXPECT_NEAR(fromDeck.y, Radius(), 0.1f) << testing::PrintToString(way);
        EXPECT_EQ(Ball().Object().Parent(), &ferry->Object()) << testing::PrintToString(way);
    }
}

TEST_P(FerryBars, TheBarsOpenAtEachStopForTheWholeStayOfTheLine) {
    // The line sets off from the dock with 1.6 s of the stay left, and from the far stop with 1.3 s.
    constexpr float kLastSetOff = 1.3f;
    constexpr float kClosing = 0.3f;
    WaitForDeparture();
    const auto sees = [](const Ref<FerryBar>& bar) { return bar->IsOpen(); };
    int stops = 0;
    for (double waited = 0; waited < kCycle; waited += 0.02) {
        game->Wait(0.02);
        const float left = ferry->TimeLeft();
        if (!Rests()) {
            EXPECT_FALSE(sees(dock) || sees(back) || sees(front)) << "riding, " << left << " s left";
            continue;
        }
        // A bar that steps before its ferry sees it stop a step late.
        if (left < kClosing || ferry->pause - left < 0.05f) continue;
        stops += left > kLastSetOff;
        const bool atDock = RestsAtDock();
        EXPECT_EQ(sees(dock), atDock) << left;
        EXPECT_EQ(sees(back), atDock) << left;
        EXPECT_EQ(sees(front), !atDock) << left;
    }
    EXPECT_GT(stops, 0);
}

// A ball that waited on the flat bar kept it down after the deck had gone, and the way showed open over the gap.
TEST_P(FerryBars, ABallOnABarAsItRisesIsEasedBackOnToTheDockAndTheBarShuts) {
    for (const float onDock : {0.1f, 0.5f}) {
        ASSERT_TRUE(game->WaitUntil([this] { return RestsAtDock() && ferry->TimeLeft() < 1; }, kCycle));
        const Vector3 end = dock->Object().Position();
        PutBall(end - Forward() * onDock + kUp * Radius());
        ASSERT_TRUE(game->WaitUntil([this] { return ferry->CurrentAction() == Move::move; }, kCycle));
        game->Wait(1);
        EXPECT_FALSE(dock->IsOpen()) << onDock;
        EXPECT_LT(length(Velocity()), 2.5f) << onDock << ": eased, not thrown";
        EXPECT_NEAR(Position().y, end.y + Radius(), 0.05f) << onDock;
        EXPECT_LT(dot(Position() - end, Forward()), -Radius()) << onDock << ": clear of the bar, on the dock";
        game->Wait(2);
        EXPECT_GT(dot(Position() - end, Forward()), -2) << onDock << ": set down by the bar, not sent rolling away";
    }
}

/// A map's ferry, and its lift.
struct FarDock : FerryBars {};

// A ball that turned back on a lift's top dock rolled into the shaft while the deck was down.
TEST_P(FarDock, WhileTheFerryIsAwayTheFarDockEndsInABar) {
    for (const float speed : {4.0f, 12.0f}) {
        ASSERT_TRUE(game->WaitUntil([this] { return Rests() && !RestsAtDock(); }, kCycle));
        // The deck's far bar stands at the dock's start.
        const Vector3 start = front->Object().Position() + Forward() * kFerryBarDepth;
        ASSERT_TRUE(game->WaitUntil([this] { return ferry->CurrentAction() == Move::move; }, kCycle));
        game->Wait(0.5);
        PutBall(start + Forward() * 3.0f + kUp * Radius(), -Forward() * speed);
        game->Wait(1.5);
        EXPECT_NEAR(Position().y, start.y + Radius(), 0.1f) << speed;
        EXPECT_GT(dot(Position() - start, Forward()), 0) << speed;
    }
}

INSTANTIATE_TEST_SUITE_P(, FarDock, testing::Values("courses/meta/009.json", "courses/meta/017.json"),
                         [](const auto& info) {
                             return info.param.find("017") == std::string::npos ? "Ferry" : "Lift";
                         });

INSTANTIATE_TEST_SUITE_P(, FerryBars, testing::Values("courses/meta/009.json", "courses/arena/25.json"),
                         [](const auto& info) {
                             return info.param.find("arena") == std::string::npos ? "Map" : "Arena";
                         });

}  // namespace
}  // namespace orb
