/*
 * Runs the developer components in small scenes: an orbiting camera, a mouse trail, a path mover,
 * an event list and a screenshot taker. Input tests push an event and run a frame, then read the
 * component's transform or colours. The screenshot test switches to an edit scene halfway, since
 * the component removes itself during play.
 */
#include <gmock/gmock.h>

#include "engine/platform/data_folder.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/bitmap.h"
#include "engine/render/ribbon_renderer.h"
#include "engine/scene/edit_scene.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "foundation/dev/camera_holder.h"
#include "foundation/dev/screen_shot_multi_res.h"
#include "foundation/dev/test.h"
#include "foundation/dev/test_all_ui_events.h"
#include "foundation/dev/trail.h"
#include "foundation/utils/screen_point.h"
#include "support/matchers.h"
#include "support/test_engine.h"

namespace orb {
namespace {

struct DevTools : testing::Test, TestEngine {
    void Send(InputEvent event) {
        // The event is queued and handled in the frame that follows, so consecutive calls act in
        // separate frames.
        Input::Push(std::move(event));
        RunFrames();
    }
};

TEST_F(DevTools, TheOrbitCameraTurnsWithinItsLimitsAndZooms) {
    SceneObject& camera = Scene::Create("Camera");
    camera.Add<CameraHolder>().Holder = Scene::Create("Pivot", kUp);
    Send(MouseButtonEvent{.down = true, .position = {10, 10}});
    Send(MouseMoveEvent{{10, 10}, {180, 0}});
    // The camera circles the pivot at (0, 1, 0) at distance 5, and the sideways drag leaves its
    // height unchanged.
    EXPECT_TRUE(IsNear(camera.Position(), {-5, 1, 0}));
    // A drag this long would carry the camera over the top; the pitch stops at 80 degrees.
    Send(MouseMoveEvent{{10, 10}, {0, -1000}});
    EXPECT_NEAR(EulerAngles(camera.Rotation()).x, 80, 0.01f);
    Send(WheelEvent{2});
    RunFrames();
    EXPECT_NEAR(distance(camera.Position(), kUp), 2, 0.001f);
}

TEST_F(DevTools, TheTrailFollowsTheMouse) {
    const SceneCamera& camera = Scene::Create("Camera").Add<SceneCamera>(CameraSettings{.orthographic = true});
    TrailRenderer& renderer = Scene::Create("Trail").Add<TrailRenderer>();
    renderer.Object().Add<Trail>();
    const Vector2 top = Screen::Size() * Vector2(0.5f, 1);
    Send(MouseMoveEvent{top});
    EXPECT_TRUE(IsNear(renderer.Object().Position(), {0, 5, 0}));
    // The plane lies at z = -3, so the same screen point keeps x and y and differs from the
    // trail's position in z alone.
    EXPECT_TRUE(IsNear(Utils::getScreenPointOnPlane({top, 0}, {kForward, {0, 0, -3}}, camera), {0, 5, -3}));
    Send(KeyEvent{Key::Space, true});
    EXPECT_THAT(renderer.colors, testing::ElementsAre(Color{0, 1, 0, 1}, kWhite));
}

TEST_F(DevTools, ThePathTestEndsAtItsLastPoint) {
    auto& test = Scene::Create("Test").Add<orb::Test>();
    test.coin = Scene::Create("Coin");
    test.pathPoints = {Scene::Create("A", kUp), Scene::Create("B", kRight)};
    // Runs a little past five seconds; the message must be logged once, not again in later frames.
    RunFor(5.1);
    EXPECT_TRUE(IsNear(test.coin->Position(), kRight));
    EXPECT_EQ(log.Count("Path completed!"), 1);
}

TEST_F(DevTools, TheEventListKeepsItsNewestEntries) {
    auto& events = Scene::Create("Events").Add<TestAllUIEvents>();
    events.textBox = events.Object().Add<Text>();
    RunFrames(30);
    for (int i = 0; i < 200; ++i) events.NewEvent("tap " + std::to_string(i));
    // Thirty frames make 0.5 s, and the newest entry comes first. An entry has at least 20
    // characters, so 200 of them exceed the 2000 that are kept and the oldest are cut off.
    EXPECT_THAT(events.textBox->text, testing::StartsWith("(30)0.500000: tap 199\n"));
    EXPECT_EQ(events.textBox->text.size(), 2000u);
}

TEST_F(DevTools, ScreenshotsAreTakenOnlyOutsidePlay) {
    const Ref<ScreenShotMultiRes> inPlay = Scene::Create("Shots").Add<ScreenShotMultiRes>();
    RunFrames();
    EXPECT_FALSE(inPlay);

    EditScene scene;
    const Color red{1, 0, 0, 1};
    Scene::Create("Eye").Add<SceneCamera>(CameraSettings{.clear = CameraClear::SolidColor, .backgroundColor = red});
    auto& shots = Scene::Create("Shots").Add<ScreenShotMultiRes>();
    shots.sessionID = "store";
    shots.resolutions = {{32, 16}};
    ScreenShotMultiRes::ShotScreen();
    scene.RunFrame();
    // The file name joins session, index, size and camera name. Pixel (31, 15) is the last one of
    // a 32x16 image, so a smaller picture would not do.
    EXPECT_EQ(Bitmap::LoadPng(DataFolder::PathOf("store_0 32x16 Eye.png")).At(31, 15), ToColor32(red));
}

}  // namespace
}  // namespace orb
