/*
 * Checks the blurred backdrop and the black fade in small scenes, without the arena. The blur is
 * first tried on a picture of nine pixels, then on a camera's view, and finally through its static
 * Show and Hide calls.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game_support/game_test.h"
#include "ui/effects/blurred_screen.h"
#include "ui/effects/fade_to_black.h"

namespace orb {
namespace {

using ScreenEffectsTest = GameTest;

TEST_F(ScreenEffectsTest, TheSingleBlurTakesTheDiagonalNeighboursAlone) {
    Bitmap image(3, 3, {0, 0, 0, 255});
    image.At(0, 0).r = 200;
    image.At(1, 1).g = 90;
    const Bitmap blurred = BlurredScreen::Blur(image, 1);
    // Of the four corners around the centre one has red 200, so 200 / 4 = 50. The centre's own
    // green 90 plays no part.
    EXPECT_EQ(blurred.At(1, 1), (Color32{50, 0, 0, 255}));
    // A corner has one diagonal neighbour inside the picture and takes its colour whole: places
    // outside are left out of the average.
    EXPECT_EQ(blurred.At(0, 0), image.At(1, 1));
}

TEST_F(ScreenEffectsTest, TheSnapIsASmallPictureOfWhatTheCameraSees) {
    Ref<BlurredScreen> effect;
    LaunchScene([&] {
        effect = Scene::Create("Backdrop").Add<BlurredScreen>();
        effect->sourceCamera = Scene::Create("Camera").Add<SceneCamera>(
            CameraSettings{.clear = CameraClear::SolidColor, .backgroundColor = Color::Hex(0xff0000)});
    });
    game->Wait(0.1);
    const Bitmap snap = effect->GetBlurredSnap();
    // The snap has a tenth of the screen's width; half a pixel is allowed for rounding.
    EXPECT_NEAR(snap.Width(), Screen::Width() / 10.0, 0.5);
    EXPECT_EQ(snap.At(5, 5), (Color32{255, 0, 0, 255}));
}

TEST_F(ScreenEffectsTest, ARunPutsTheBackdropInPlaceAndShowsItFromTheNextFrame) {
    Ref<BlurredScreen> effect;
    LaunchScene([&] {
        effect = Scene::Create("Backdrop").Add<BlurredScreen>();
        effect->sourceCamera = Scene::Create("Camera").Add<SceneCamera>();
    });
    game->Wait(0.1);
    BlurredScreen::Show();
    BlurredScreen::Hide();
    effect->Object().SetActive(false);
    // Showing must also wake an object that was switched off. The wish to show is noted at once in
    // targetActive, while the target itself is enabled on a later frame.
    BlurredScreen::Show();
    EXPECT_TRUE(effect->Object().IsActive());
    EXPECT_TRUE(effect->targetActive);
    EXPECT_FALSE(effect->target->IsEnabled());
    EXPECT_EQ(effect->Object().Position(), Vector3(0.5f, 0.5f, 0));
    EXPECT_EQ(effect->Object().LocalScale(), kZero);
    game->Wait(0.1);
    EXPECT_TRUE(effect->target->IsEnabled());

    BlurredScreen::Hide();
    EXPECT_FALSE(effect->target->IsEnabled() || effect->targetActive);
}

TEST_F(ScreenEffectsTest, TheBlackQuadIsDrawnOnlyWhileItShows) {
    LaunchScene([] {});
    FadeToBlack& fade = *FadeToBlack::GetInstance();
    auto& quad = fade.Object().Require<MeshRenderer>();
    fade.FadeIn(1, Ease::Linear);
    game->Wait(0.5);
    // Half of a linear fade that lasts one second.
    EXPECT_NEAR(quad.OwnMaterial().color.a, 0.5f, 0.05f);
    fade.FadeOut(0.2f, Ease::Linear);
    game->Wait(1);
    // Once fully clear, the quad stops being drawn rather than being drawn transparent.
    EXPECT_FALSE(quad.IsEnabled());
}

}  // namespace
}  // namespace orb
