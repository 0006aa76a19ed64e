/*
 * Presses the two colour controls of the developer panel in a fixed order and compares the
 * camera's clear mode and background after each press.
 */
#include "meta/popups/hack_lv.h"

#include "engine/render/scene_camera.h"
#include "engine/scene/scene.h"
#include "game_support/game_test.h"

namespace orb {
namespace {

using DeveloperPanelTest = GameTest;

TEST_F(DeveloperPanelTest, TheSkySwitchHoldsTheFlatColoursBackOnlyWhileItHasTheSkyShown) {
    Ref<Hack_LV> panel;
    LaunchScene([&] {
        panel = Scene::Create("Panel").Add<Hack_LV>();
        panel->camera = Scene::Create("Camera").Add<SceneCamera>(CameraSettings{.clear = CameraClear::Sky});
    });
    SceneCamera& camera = *panel->camera;
    const Color green = Color::Hex(0x006321), blue = Color::Hex(0x000cad);
    // The fourth press comes while the sky is shown and must change nothing. Had it moved the
    // colours on, the sixth press would give blue again instead of green.
    const struct {
        void (Hack_LV::*press)();
        CameraClear clear;
        Color background;
    } presses[] = {{&Hack_LV::ChangeColor, CameraClear::SolidColor, green},
                   {&Hack_LV::ChangeColor, CameraClear::SolidColor, blue},
                   {&Hack_LV::SkyboxCOlor, CameraClear::Sky, blue},
                   {&Hack_LV::ChangeColor, CameraClear::Sky, blue},
                   {&Hack_LV::SkyboxCOlor, CameraClear::SolidColor, blue},
                   {&Hack_LV::ChangeColor, CameraClear::SolidColor, green}};
    for (const auto& step : presses) {
        (panel.Get()->*step.press)();
        // The difference of the two addresses is the index of the step, which tells repeated
        // presses apart in a failure.
        EXPECT_EQ(camera.clear, step.clear) << "press " << &step - presses;
        EXPECT_EQ(camera.backgroundColor, step.background) << "press " << &step - presses;
    }
}

}  // namespace
}  // namespace orb
