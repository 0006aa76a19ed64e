/*
 * Tries elements that act on the ball during a real run: carriers, a trampoline, a fading platform
 * and a stack of boxes. SetUp lays a flat floor, makes the `map` object that elements are added
 * to, and starts the run. A test then places the ball with PutBall, lets game time pass and reads
 * where the ball and the element have got to. The waits are part of the checks, since attaching,
 * fading and launching take place over time.
 */
#include "element_test.h"
#include "engine/anim/object_tweens.h"
#include "level/map/map_pieces.h"
#include "level/platforms/platform_moving.h"
#include "level/platforms/platform_temporary.h"
#include "level/platforms/trampoline.h"
#include "play/course/level_end.h"
#include "play/play_test.h"

namespace orb {
namespace {

/// Above the floor and clear of the start.
constexpr Vector3 kAloft{0, 5, 20};

/// A run under way on a flat floor, and a map to put elements in.
struct BallElements : PlayTest {
    void SetUp() override {
        PlayOnFloor();
        map = Scene::Create("Map").SetLayer(layer::kFloor);
        StartRun();
    }
    // Waits until steering is possible, then makes a tiny swipe to begin. It is called again after
    // a respawn, which needs a new start.
    void StartRun() {
        ASSERT_TRUE(game->WaitUntil(drive::Autopilot::CanSteer));
        Swipe({0, 0.02f});
        ASSERT_TRUE(Game::IsPlaying());
    }
    // The velocity is set last, after the freeze and the move, so it is what the ball sets off
    // with.
    static void PutBall(const Vector3& position, const Vector3& velocity = kZero) {
        Ball().Freeze();
        Ball().Object().SetPosition(position);
        Ball().rigidbody->SetVelocity(velocity);
    }

    /// The ball on a carrier that is on its way to the right, at 2 units a second.
    SceneObject& Ride() {
        // The block is 1 high and the ball rests half a unit above a surface, so kUp puts it right
        // on top.
        SceneObject& carrier = AddBlock(*map, kAloft, {4, 1, 4});
        carrier.Add<Platform_Moving>();
        PutBall(kAloft + kUp);
        // The ball settles on the carrier before the carrier moves off.
        game->Wait(0.3);
        tween::Move(carrier, kAloft + kRight * 20.0f, 10).SetEase(Ease::Linear);
        game->Wait(1);
        EXPECT_EQ(Ball().Object().Parent(), &carrier);
        return carrier;
    }
    void ExpectBallToSteer() {
        PutBall({0, 0.5f, 0});
        game->Wait(0.5);
        SwipeForward();
        game->Wait(1);
        // At rest at the start this length would be 0.5, so passing 2 means the ball has really
        // rolled.
        EXPECT_GT(length(Position()), 2);
        EXPECT_NEAR(Position().y, 0.5f, 0.05f);
    }

    // Goes null when the map is destroyed, so a test that ends the map puts a new one here.
    Ref<SceneObject> map;
};

TEST_F(BallElements, ACarrierTakesTheBallAlongUntilItRollsOff) {
    const SceneObject& carrier = Ride();
    game->Wait(2);
    // One second inside Ride and two here, at 2 units a second, make x = 6.
    EXPECT_NEAR(Position().x, 6, 0.2f);
    EXPECT_TRUE(IsNear(Position(), carrier.Position() + kUp, 0.1f));
    SwipeForward();
    ASSERT_TRUE(game->WaitUntil([] { return Position().y < 1; }));
    EXPECT_EQ(Ball().Object().Parent(), nullptr);
}

TEST_F(BallElements, TheBallOutlivesTheMapThatCarriesIt) {
    const Ref<BallBehaviour> ball = Ball();
    // Three ways for the ball's parent to vanish; the ball is its child at that moment and must be
    // let go before it goes too.
    const Action endings[] = {[this] { map->Destroy(); }, [this] { map->DestroyNow(); },
                              [this] { map->SetActive(false); }};
    for (const Action& end : endings) {
        map = Scene::Create("Map").SetLayer(layer::kFloor);
        Ride();
        end();
        game->Wait(0.1);
        ASSERT_TRUE(ball);
        EXPECT_EQ(ball->Object().Parent(), nullptr);
        ExpectBallToSteer();
    }
}

TEST_F(BallElements, ACarrierLetsGoAtARespawnAndAtTheFinish) {
    Ride();
    Game::Respawn(false, 0);
    // Checked with no wait in between: the release has to come with the respawn itself, not some
    // frames later.
    EXPECT_EQ(Ball().Object().Parent(), nullptr);
    game->Wait(2);
    EXPECT_TRUE(IsNear(Position(), {0, 0.5f, 0}, 0.05f));

    StartRun();
    SceneObject& finish = map->AddChild("Finish", Ride().Position() + kUp * 0.2f);
    LevelEnd::FinishAt(finish, 1);
    EXPECT_EQ(Ball().Object().Parent(), nullptr);
    game->Wait(2);
    EXPECT_TRUE(IsNear(Position(), finish.Position() + kUp * 0.75f, 0.01f));
}

TEST_F(BallElements, ATrampolineLaunchesTheBallAloneAlongItsTiltHoweverFastItFell) {
    SceneObject& volume = AddBlock(*map, kAloft, {6, 1, 6});
    volume.Require<Collider>().SetTrigger(true);
    auto& trampoline = volume.Add<Trampoline>();
    trampoline.force = 12;
    // The same object becomes the part the trampoline moves and the one the test watches.
    SceneObject& pad = *(trampoline.trampoline = map->AddChild("Pad", kAloft));

    // Pairs of tilt in degrees and falling speed. A ball that comes in at (3, -20, 0) on the level
    // pad must leave at (3, 12, 0), just like one that fell at 2.
    for (const auto& [tilt, fall] : {std::pair{0.0f, 2.0f}, {0.0f, 20.0f}, {30.0f, 8.0f}}) {
        volume.SetRotation(Euler(tilt, 0, 0));
        // Contact is at 1 unit along the tilted up, so 1.3 leaves a small gap and the ball enters
        // the trigger from outside.
        PutBall(kAloft + volume.Up() * 1.3f, kRight * 3.0f - volume.Up() * fall);
        ASSERT_TRUE(game->WaitUntil([] { return Velocity().y > 0; }, 0.3));
        EXPECT_TRUE(IsNear(Velocity(), kRight * 3.0f + volume.Up() * 12.0f, 0.5f)) << tilt << ' ' << fall;
        game->Wait(0.08);
        EXPECT_GT(pad.Position().y, kAloft.y + 0.2f);
        game->Wait(0.3);
        EXPECT_TRUE(IsNear(pad.Position(), kAloft));
    }
    EXPECT_EQ(volume.Get<MeshRenderer>(), nullptr);

    // With the ball out of the way, a crate dropped on the same spot must fall straight through to
    // the floor, as the volume is only a trigger and launches nothing but the ball.
    PutBall({0, 0.5f, 0});
    const auto& crate = AddBlock(*map, kAloft + kUp * 2.0f).Add<RigidBody>();
    game->Wait(1.5);
    EXPECT_LT(crate.Position().y, 1);
}

TEST_F(BallElements, ATemporaryPlatformFadesFromTheBallsFirstTouchAndIsBackAtARespawn) {
    SceneObject& tile = AddBlock(*map, kAloft, {6, 1, 6});
    tile.Add<PlatformTemporary>();
    const auto& look = tile.Require<MeshRenderer>();
    // Kept to prove that the tile fades materials of its own: this one, which other objects could
    // share, must stay at full saturation.
    const MaterialPtr shared = look.materials[0];
    // A crate lying on the tile for three seconds must not start the fade.
    AddBlock(*map, kAloft + Vector3(2, 1, 2)).Add<RigidBody>();

    // The second round repeats the first to show that the reset at its end restores the tile
    // completely.
    for (int life = 0; life < 2; ++life) {
        game->Wait(3);
        EXPECT_TRUE(look.IsEnabled());
        EXPECT_EQ(look.materials[0]->saturation, 1);

        PutBall(kAloft + kUp);
        game->Wait(0.2);
        // The ball hops off the tile; the fade counts from the first touch and must go on without
        // contact.
        Ball().rigidbody->SetVelocity(kUp * 2.0f);
        // Three seconds would be enough to finish the fade, so the values below hold only if
        // paused time does not count.
        Game::Pause();
        game->Wait(3);
        Game::Unpause(true);
        game->Wait(0.8);
        EXPECT_NEAR(look.materials[0]->saturation, 0.625f, 0.02f);
        EXPECT_NEAR(look.materials[1]->color.r, 0.73f, 0.02f);
        EXPECT_EQ(shared->saturation, 1);
        // Played time since the ball was put down is now 0.2 + 0.8 + 0.9 = 1.9 s and the tile
        // still bears it; at 3 s it is gone.
        game->Wait(0.9);
        EXPECT_GT(Position().y, kAloft.y);
        game->Wait(1.1);
        EXPECT_FALSE(look.IsEnabled());
        EXPECT_LT(Position().y, kAloft.y);

        Ball().Reset(0);
    }
}

TEST_F(BallElements, AStackOfBoxesStandsUntilTheBallComes) {
    SceneObject& stack = map->AddChild("Stack", {0, 0, 20});
    // The zone is 10 wide around z 20, so it begins at z 15, one unit ahead of where the ball is
    // put.
    stack.Add<BoxCollider>(Vector3(10)).SetTrigger(true);
    stack.Add<Box_map>();
    // The box hangs at height 3 with nothing under it and must stay there, even while the loose
    // crate falls through the zone. It is 3 to the side of the ball's path, so it is the ball's
    // entry that frees it, not a knock.
    const auto& box = AddBlock(stack, {3, 3, 0}).Add<RigidBody>();
    AddBlock(*map, {-3, 7, 20}).Add<RigidBody>();
    game->Wait(2);
    EXPECT_NEAR(box.Position().y, 3, 0.02f);
    PutBall({0, 0.5f, 14}, kForward * 3.0f);
    game->Wait(2);
    EXPECT_NEAR(box.Position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace orb
