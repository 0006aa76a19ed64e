/*
 * Checks arena courses from the JSON file to the moving ball. Most tests write a small course into
 * a temporary folder through Build, instantiate it and then look at the scene; the others load the
 * registered levels or the test courses. They cover the messages for bad files, the use of the
 * authored pieces, the lamps on a barred finish, and how smoothly a ball rolls over the joints
 * between pieces. Tests that build several levels in a row destroy each one before the next, so
 * that pieces of an old level cannot affect the result.
 */
#include "content/courses/arena/arena_level.h"

#include <set>
#include <typeinfo>

#include <gmock/gmock.h>

#include "content/courses/course_file.h"
#include "content/courses/racing_line.h"
#include "engine/assets/asset_files.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/files.h"
#include "engine/render/mesh_renderer.h"
#include "level/authoring/pieces/box_pieces.h"
#include "play/ball/ball_behaviour.h"
#include "play/course/level_controller.h"
#include "play/course/level_end.h"
#include "play/course/level_finish_activator.h"
#include "play/layers.h"
#include "play/run/game.h"
#include "support/test_engine.h"

namespace orb {
namespace {

class ArenaLevelTest : public testing::Test {
protected:
    // Wraps the segments in a minimal course and builds it. Each call overwrites the same
    // arena.json, and a bad course throws a CourseError from here.
    SceneObject& Build(const std::string& segments) {
        const std::string file = folder.Path() + "/arena.json";
        WriteFileAtomically(file, R"({"arena": 1, "segments": [)" + segments + "]}");
        return ArenaLevelTemplate(file).Instantiate();
    }

    TestEngine test;
    TemporaryFolder folder;
};

TEST_F(ArenaLevelTest, RefusesAWrongFileByItsPlace) {
    const std::string start = R"({"kind": "start"}, )";
    // Each case pairs the segments with the start of the message that must follow the file name.
    // Segments count from 1, so the piece after the start is segment 2. The kind in brackets is
    // expected where the text parsed and a value was refused, but not for parse errors.
    const std::pair<std::string, std::string> cases[] = {
        {start + R"({"kind": "floor", "length": 5 "ice": true})", R"(segment 2: field "length": parse error)"},
        {start + R"({"kind": "floor", "length": NaN})", R"(segment 2: field "length": parse error)"},
        {start + R"({"kind": "floor", "length": 1e999})", R"(segment 2: field "length": number overflow)"},
        {start + R"({"kind": "floor", "length": 1e300})", R"(segment 2 (floor): field "length": must be from)"},
        {start + R"({"kind": "floor", "length": 50000})", R"(segment 2 (floor): field "length": must be from)"},
        {start + R"({"kind": "floor", "length": -5})", R"(segment 2 (floor): field "length": must be from)"},
        {start + R"({"kind": "floor", "length": "5"})", R"(segment 2 (floor): field "length": must be a number)"},
        {start + R"({"kind": "floor"})", R"(segment 2 (floor): field "length": is missing)"},
        {start + R"({"kind": "lava"})", R"(segment 2 (lava): field "kind": must be one of)"},
        {start + R"({"kind": "left", "colour": 1})", R"(segment 2 (left): field "colour": is unknown)"},
        {start + R"({"kind": "left", "on": [{"kind": "block", "size": [1, -1, 1]}]})",
         R"(segment 2 (left): prop 1 (block): field "size": must be from)"},
        {start + R"({"kind": "gap", "gap": 30})", R"(segment 2 (gap): field "gap")"},
        {R"({"kind": "floor", "length": 5})", R"(segment 1 (floor): field "kind")"},
        {R"({"kind": "start"})", R"(field "segments")"},
    };
    for (const auto& [segments, place] : cases) {
        const auto build = [this, text = segments] { Build(text); };
        EXPECT_THAT(build, testing::ThrowsMessage<CourseError>(testing::HasSubstr("/arena.json: " + place)));
        // A refused course must leave nothing behind in the scene, even when the segments before
        // the bad one were good.
        EXPECT_THAT(Scene::Roots(), testing::IsEmpty());
    }
}

TEST_F(ArenaLevelTest, LevelsAreFoundWhereTheGameLooksForThem) {
    RegisterArenaLevels();
    const auto level = Assets::Load<Template>(Game::LevelPath(1));
    ASSERT_TRUE(level);
    EXPECT_GT(level->Instantiate().Require<LevelController>().GetLength(), 0);
}

/// The arena's test courses, which the autopilot proves in CI, between them use every authored piece.
TEST_F(ArenaLevelTest, TheTestCoursesUseEveryPiece) {
    // Type names stand in for the piece classes, so a class used in several courses counts once.
    std::set<std::string> kinds;
    std::set<int> ramps;
    int slippery = 0;
    for (const std::string& file : AssetFiles::List("courses/test")) {
        SceneObject& level = ArenaLevelTemplate(file).Instantiate();
        for (ControllerGeneric* piece : level.GetAllInTree<ControllerGeneric>()) {
            kinds.insert(typeid(*piece).name());
            // The ramps are one class with several types, which the set of kinds cannot tell
            // apart, so their types are gathered separately.
            if (const auto* ramp = dynamic_cast<ControllerRamp*>(piece)) ramps.insert(static_cast<int>(ramp->rampType));
            slippery += piece->Object().tag == tag::kSlippery;
        }
        level.DestroyNow();
    }
    // An exact count: it has to be changed along with the test courses when a piece class joins or
    // leaves them.
    EXPECT_EQ(kinds.size(), 33u);
    EXPECT_EQ(ramps, (std::set<int>{1, 2, 3}));
    EXPECT_GT(slippery, 0);
}

/// The bar of a finish that waits for buttons shows how many are left, in the buttons' own colours.
TEST_F(ArenaLevelTest, BarredFinishShowsTheButtonsLeft) {
    // The same button is placed twice, so two presses are needed and two lamps are expected.
    const std::string button = R"({"kind": "button", "x": 0, "at": 3})";
    SceneObject& level = Build(R"({"kind": "start"}, {"kind": "floor", "length": 20, "on": [)" + button + ", " +
                               button + R"(]}, {"kind": "finish"})");
    level.Require<LevelController>().StartLevel();
    level.Require<LevelController>().SetReady();
    test.RunFrames(2);
    const auto buttons = level.GetAllInTree<LevelFinishActivator>();
    ASSERT_EQ(buttons.size(), 2u);
    // Materials are compared by pointer, so a lamp matches when it shares the button's very
    // material, not merely a similar colour.
    const auto colourOf = [](const Ref<SceneObject>& part) { return part->Require<MeshRenderer>().materials.at(0); };
    const MaterialPtr unpressed = colourOf(buttons[0]->buttonBody);
    const auto named = [&](std::string_view name) {
        std::vector<SceneObject*> found;
        for (SceneObject* object : level.Tree(Search::All)) {
            if (object->name == name) found.push_back(object);
        }
        return found;
    };
    const auto lamps = [&] {
        // A multiset, because two lamps with the same material must still count as two.
        std::multiset<const Material*> colours;
        for (SceneObject* lamp : named("Lamp")) colours.insert(colourOf(lamp).get());
        return colours;
    };
    SceneObject& bar = *named("Bar").at(0);
    EXPECT_THAT(lamps(), testing::ElementsAre(unpressed.get(), unpressed.get()));

    buttons[0]->ActivateInstant();
    LevelFinishActivator::LevelFinishActivatorOn(level);
    test.RunFrames(2);
    const MaterialPtr pressed = colourOf(buttons[0]->buttonBody);
    // Were both materials the same, the check of the lamps below would prove nothing.
    ASSERT_NE(pressed, unpressed);
    // The set is sorted by address, so which of the two materials comes first is not fixed.
    EXPECT_THAT(lamps(), testing::UnorderedElementsAre(pressed.get(), unpressed.get()));
    EXPECT_TRUE(bar.IsActiveInHierarchy());

    buttons[1]->ActivateInstant();
    LevelFinishActivator::LevelFinishActivatorOn(level);
    test.RunFrames(2);
    // With the second button pressed none is left, so the finish becomes active and the bar
    // disappears.
    EXPECT_TRUE(level.GetInTree<LevelEnd>()->isActive);
    EXPECT_FALSE(bar.IsActiveInHierarchy());
}

/// The ball is held at top speed. A crest of angle a throws it by (v sin a)^2 / 2g; anything more comes from a joint.
TEST_F(ArenaLevelTest, BallCrossesJointsAtFullSpeedWithoutAHop) {
    struct Road {
        std::string segments;
        float crest = 0;  ///< The steepest bend down, in degrees.
        /// The x of a step down that is meant: into the rails' groove, or off the end of a fat pipe.
        std::optional<float> stepDown;
    };
    // After an intended step down, frames are left out of the count over this distance: for a step
    // at x = 8, from 8 up to 12.5.
    constexpr float kSettlingLength = 4.5f;
    // The length is measured along the slope, hence the arcsine; the angle comes to about 1.19
    // degrees.
    const float gentle = Degrees(std::asin(0.5f / 24));  // A rise of 0.5 over 24, for a slab or a rail.
    const Road roads[] = {
        {R"({"kind": "floor", "length": 3}, {"kind": "floor", "length": 2, "ice": true},
            {"kind": "floor", "length": 3})"},
        {R"({"kind": "slope", "length": 24, "rise": 0.5}, {"kind": "floor", "length": 8},
            {"kind": "slope", "length": 24, "rise": -0.5})",
         gentle},
        {R"({"kind": "rails", "length": 10}, {"kind": "rails", "length": 4},
            {"kind": "rails", "length": 24, "rise": 0.5}, {"kind": "rails", "length": 8})",
         gentle, 8},
        {R"({"kind": "pipe", "length": 10})", 0, 18},
    };
    // Each road is tried with its floors as separate pieces and again merged, since the joints
    // differ between the two.
    for (const bool isMerged : {false, true}) {
        for (const Road& each : roads) {
            const std::string& road = each.segments;
            SceneObject& level = Build(R"({"kind": "start"}, {"kind": "right"}, {"kind": "floor", "length": 6}, )" +
                                       road + R"(, {"kind": "floor", "length": 6}, {"kind": "finish"})");
            if (isMerged) level.Require<LevelController>().StartLevel();
            test.RunFrames(2);
            // Makes sure that the two passes really differ: the combined floor exists just when
            // StartLevel was called.
            ASSERT_EQ(level.FindChild("Floors Combined") != nullptr, isMerged);

            // The corner turns the course towards +x, so the ball starts on that stretch and z =
            // 12 is its middle line.
            SceneObject& ball = level.AddChild("Ball", {2, 0.5f, 12});
            ball.Add<SphereCollider>().material = {.friction = 1.4f, .bounciness = 0.2f};
            auto& body = ball.Add<RigidBody>();
            // Stops 7 short of the finish, so the run ends before the ball gets there.
            const float end = level.FindChild("Level Finish")->Position().x - 7;
            const float throw_ = Square(BallBehaviour::kTopSpeed * std::sin(Radians(each.crest))) / (2 * 9.81f);
            // The ball's centre rides 0.5 above the road. On a road without a crest the throw is
            // 0, so the reach is 0.501 and a hop of more than about a millimetre counts as air.
            const float reach = 0.5f + throw_ + 0.001f;
            int framesInAir = 0;
            ASSERT_TRUE(test.RunUntil([&] {
                // Runs on each check: x is forced back to top speed against friction, while y and
                // z are left alone so that hops and drift can show.
                body.SetVelocity({BallBehaviour::kTopSpeed, body.Velocity().y, body.Velocity().z});
                // Roads without a step get -1, which never counts as settling, so all of their
                // frames are judged.
                const float pastStep = each.stepDown ? body.Position().x - *each.stepDown : -1;
                const bool isSettling = pastStep >= 0 && pastStep < kSettlingLength;
                framesInAir += !isSettling && !Physics::OverlapsSphere(body.Position(), reach, layer::kGround);
                return body.Position().x > end;
            }));
            EXPECT_EQ(framesInAir, 0) << road << isMerged;
            // A joint must not push the ball sideways either.
            EXPECT_NEAR(body.Position().z, 12, 0.05f) << road << isMerged;
            level.DestroyNow();
        }
    }
}

}  // namespace
}  // namespace orb
