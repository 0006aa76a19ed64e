/*
 * Tests what a camera computes and what it draws. The first tests need only the projection between
 * world and screen and the frustum test, and one of them confirms that no graphics context is made
 * for that. The others place quads or cubes before the camera, take a picture of the screen or
 * read back a texture, and compare single pixels found by projecting world points through the same
 * camera.
 */
#include "engine/platform/window.h"
#include "engine/render/render_texture.h"
#include "engine/render/stage.h"
#include "support/matchers.h"

namespace orb {
namespace {

using Cameras = Stage;

TEST_F(Cameras, PointsAndRaysNeedNoGl) {
    Screen::SetSurfaceSize({400, 200});
    camera.fieldOfView = 90;
    camera.Object().SetPosition({1, 2, 3}).SetRotation(Euler(0, 90, 0));
    // Seen from (1, 2, 3) along +x, the point lies 10 ahead, 5 up and 10 to the right. At that
    // depth a 90 degree view reaches 10 up and 20 sideways, giving x = 200 + 200 * 10 / 20 = 300
    // and y = 100 + 100 * 5 / 10 = 150. An orthographic size of 10 reaches equally far, so both
    // projections share the expected values.
    const Vector3 point(11, 7, -7);
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        camera.orthographicSize = 10;
        EXPECT_TRUE(IsNear(camera.WorldToScreenPoint(point), {300, 150, 10}, 0.01f));
        EXPECT_TRUE(IsNear(camera.ScreenToWorldPoint({300, 150, 10}), point, 0.01f));
        const Ray ray = camera.ScreenPointToRay({300, 150});
        EXPECT_TRUE(IsNear(ray.PointAt(distance(ray.origin, point)), point, 0.01f));
        // A point behind the eye is recognised by its negative depth.
        EXPECT_LT(camera.WorldToViewportPoint({-5, 2, 3}).z, 0);
    }
    camera.orthographic = false;
    // The reach is the distance from the eye to a corner of the near plane: 0.3 ahead, 0.3 up and
    // 0.6 sideways give the root of 0.09 + 0.09 + 0.36.
    EXPECT_NEAR(camera.NearPlaneReach(), std::sqrt(0.54f), 1e-4f) << "a near plane of 1.2 by 0.6 at 0.3";
    EXPECT_FALSE(Window::HasContext());
}

TEST_F(Cameras, SeeWhatLiesInTheirFrustum) {
    Screen::SetSurfaceSize({400, 200});
    camera.fieldOfView = 90;
    // From x = 1 the far plane stands at x = 51 and the near plane, 0.3 ahead, at x = 1.3, hence
    // the points at 1.2, 50.9 and 51.1 below.
    camera.farClip = 50;
    camera.Object().SetPosition({1, 2, 3}).SetRotation(Euler(0, 90, 0));
    // Looking along +x, ten units ahead the picture reaches ten up and down, and twenty to each side.
    for (const auto& [point, seen] : {std::pair{Vector3(11, 2, 3), true},
                                      {{11, 11.9f, 3}, true},
                                      {{11, 12.1f, 3}, false},
                                      {{11, -7.9f, 3}, true},
                                      {{11, 2, -16.9f}, true},
                                      {{11, 2, -17.1f}, false},
                                      {{11, 2, 23.1f}, false},
                                      {{-5, 2, 3}, false},
                                      {{1.2f, 2, 3}, false},
                                      {{50.9f, 2, 3}, true},
                                      {{51.1f, 2, 3}, false}}) {
        EXPECT_EQ(camera.Sees(point), seen) << testing::PrintToString(point);
    }
}

TEST_F(Cameras, DrawByDepthAndSeeOnlyTheirLayers) {
    constexpr int kFront = 5;
    camera.cullingMask = ~LayerBits::Of({kFront});
    // Draws after the main camera and clears depth only, so the red picture stays while the green
    // quad shows over it, although that quad lies five units behind the red one.
    auto& front = camera.Object().AddChild("Front").Add<SceneCamera>(
        CameraSettings{.depth = 1, .cullingMask = LayerBits::Of({kFront}), .clear = CameraClear::DepthOnly});
    Show(Primitives::Quad(), Flat(kPureRed), kZero, kOne * 6.0f);
    Show(Primitives::Quad(), Flat(kPureGreen), {0, 0, 5}).Object().SetLayer(kFront);
    Shoot();
    EXPECT_TRUE(IsColor(At(kZero), kPureGreen));
    EXPECT_TRUE(IsColor(At({2, 0, 0}), kPureRed));
    EXPECT_EQ(SceneCamera::Main().Get(), &camera);

    // Now the front camera draws first, and the main camera's solid clear wipes its green away.
    front.depth = -1;
    Shoot();
    EXPECT_TRUE(IsColor(At(kZero), kPureRed));
}

TEST_F(Cameras, LeaveOutWhatTheirEyeIsTooNear) {
    MeshRenderer& quad = Show(Primitives::Quad(), Flat(kPureRed), kZero);
    // The eye is ten units from the quad, so a clearance of 9.5 is still met and one of 10.5 is
    // not.
    for (const auto& [clearance, seen] : {std::pair{0.0f, true}, {9.5f, true}, {10.5f, false}}) {
        quad.clearance = clearance;
        Shoot();
        EXPECT_TRUE(IsColor(At(kZero), seen ? kPureRed : kBlack)) << clearance;
    }
}

TEST_F(Cameras, ADisabledCameraFillsItsTextureOnRequest) {
    // The quad spans y = 0 to 5, so it fills the picture from the middle upwards and leaves the
    // lower half to the background.
    Show(Primitives::Quad(), Flat(kPureRed.WithAlpha(0.5f), Blend::Alpha), {0, 2.5f, 0}, {30, 5, 1});
    auto& capture = Scene::Create("Capture").Add<SceneCamera>();
    capture.SetEnabled(false);
    capture.CopyFrom(camera);
    // No target texture is set yet, and a render on request needs one.
    EXPECT_THROW(capture.Render(), std::logic_error);

    capture.backgroundColor = kClear;
    capture.targetTexture = std::make_shared<RenderTexture>(33, 20);
    capture.Render();
    picture = capture.targetTexture->ReadPixels();
    // The texture keeps full red with half alpha, rather than red darkened by the clear
    // background.
    EXPECT_TRUE(IsColor(At(16, 14), kPureRed.WithAlpha(0.5f)));
    EXPECT_TRUE(IsColor(At(16, 5), kClear));
}

TEST_F(Cameras, WhatOneDrawsToATextureShowsOnTheScreenInTheSameFrame) {
    const auto texture = std::make_shared<RenderTexture>(64, 64, kSpriteTexture);
    // Up at y = 500 this camera sees only its green background. Its depth of 9 would put it after
    // the main camera, yet its texture must be filled before the quad that shows it is drawn.
    Scene::Create("Monitor", {0, 500, 0})
        .Add<SceneCamera>(CameraSettings{
            .depth = 9, .clear = CameraClear::SolidColor, .backgroundColor = kPureGreen, .targetTexture = texture});
    Show(Primitives::Quad(), MakeMaterial({.texture = texture, .lit = false}), kZero);
    Shoot();
    EXPECT_TRUE(IsColor(At(kZero), kPureGreen));
}

TEST_F(Cameras, AReplacementShaderDrawsOnlyWhatCarriesItsTag) {
    Show(Primitives::Cube(), MakeMaterial({.tags = {{"ColorCoding", "Caster"}}}), {-2, 0, 0});
    Show(Primitives::Cube(), MakeMaterial(), {2, 0, 0});
    camera.orthographic = true;
    camera.targetTexture = std::make_shared<RenderTexture>(50, 50);
    // The replacement is looked up by the value of the ColorCoding tag: Caster finds the blue
    // material, and the cube without the tag is left out.
    camera.RenderWithShader({{{"Caster", *Flat(kPureBlue)}}}, "ColorCoding");
    picture = camera.targetTexture->ReadPixels();
    EXPECT_TRUE(IsColor(At({-2, 0, 0}), kPureBlue));
    EXPECT_TRUE(IsColor(At({2, 0, 0}), kBlack));
}

TEST_F(Cameras, ThePictureFollowsTheScreensSize) {
    Show(Primitives::Quad(), Flat(kPureRed), {7, 0, 0});
    Shoot();
    Screen::SetSurfaceSize({301, 120});
    Shoot();
    // Stops here if the picture kept its old size, since the pixel below is worked out for the new
    // one.
    ASSERT_EQ(picture.Width(), 301);
    EXPECT_TRUE(IsColor(At({7, 0, 0}), kPureRed));
}

}  // namespace
}  // namespace orb
