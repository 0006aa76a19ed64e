/*
 * Checks the helpers that fit objects and texts to the screen, without launching the game. The
 * anchor and the scaler run inside a bare engine for two frames, while the curve is applied by
 * hand to a mesh.
 */
#include <gtest/gtest.h>

#include "engine/assets/primitives.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_camera.h"
#include "engine/ui/ui_mesh.h"
#include "support/test_engine.h"
#include "ui/fitting/curve_effect.h"
#include "ui/fitting/rect_transform_aspect_scaler.h"
#include "ui/fitting/screen_anchor.h"

namespace orb {
namespace {

TEST(FittingTest, AnAnchoredObjectTucksIntoItsCornerAndAScalerActsOnce) {
    TestEngine test;
    Screen::SetSurfaceSize({2000, 1000});
    SceneObject& ball = Scene::Create("Ball", {0, 0, 10});
    ball.Add<MeshRenderer>(Primitives::Sphere(), MakeMaterial({}));
    auto& anchor = ball.Add<ScreenAnchor>();
    anchor.camera = Scene::Create("Camera").Add<SceneCamera>(CameraSettings{.orthographic = true});
    anchor.H_align = ScreenAnchor::HAlign::right;
    anchor.V_align = ScreenAnchor::VAlign::top;
    // Just the horizontal offset is switched to this unit; the vertical one keeps the anchor's
    // default.
    anchor.H_units = ScreenAnchor::OffsetUnits::SpriteUnits;
    anchor.H_offset = -0.5f;
    anchor.V_offset = -0.1f;
    SceneObject& scaled = Scene::Create("Scaled");
    scaled.Add<RectTransformAspectScaler>();

    test.RunFrames(2);
    EXPECT_LT(distance(ball.Position(), Vector3(9.5f, 4, 10)), 0.01f);
    EXPECT_NEAR(scaled.LocalScale().x, 1.18f, 0.001f);
    // The scaler removes itself once it has set the scale, so later frames cannot multiply it
    // again.
    EXPECT_EQ(scaled.Get<RectTransformAspectScaler>(), nullptr);
}

TEST(FittingTest, TheCurveLiftsTheMiddleOfWhatIsPaintedAndLeavesItsEnds) {
    UiMesh mesh;
    for (const float left : {10.0f, 20.0f}) mesh.AddRect({{left, 0}, {10, 1}}, {}, kWhite);
    CurveEffect().ModifyMesh({{0, 0}, {100, 1}}, mesh);
    for (const UiVertex& vertex : mesh.Vertices()) {
        // The rects cover x from 10 to 30, so the peak is at 20, not at 50, the middle of the 100
        // wide area. The remainder by 1 takes out a vertex's own height: 0.5 and 1.5 both give
        // 0.5.
        EXPECT_FLOAT_EQ(std::fmod(vertex.position.y, 1.0f), vertex.position.x == 20 ? 0.5f : 0);
    }
}

}  // namespace
}  // namespace orb
