/*
 * Checks how a surface size becomes the viewport and the safe area, and when the window gets its
 * graphics context.
 */
#include "engine/platform/screen.h"

#include "engine/platform/window.h"
#include "support/matchers.h"
#include "support/test_engine.h"

namespace orb {
namespace {

struct ScreenTest : testing::Test, TestEngine {};

TEST_F(ScreenTest, ASurfaceOutsideTheAspectRangeGetsBars) {
    Screen::SetAspectRange(9.0f / 21, 3.0f / 4);
    // 1280x720 is wider than 3:4, so the picture is 720 * 3 / 4 = 540 wide and starts at (1280 -
    // 540) / 2 = 370. 300x1000 is narrower than 9:21, so its height is 300 * 21 / 9 = 700. An
    // empty surface still yields one pixel.
    const std::pair<PixelSize, PixelRect> cases[] = {
        {{540, 960}, {0, 0, 540, 960}},
        {{1280, 720}, {370, 0, 540, 720}},
        {{300, 1000}, {0, 150, 300, 700}},
        {{0, 0}, {0, 0, 1, 1}},
    };
    for (const auto& [surface, picture] : cases) {
        Screen::SetSurfaceSize(surface);
        EXPECT_EQ(Screen::Viewport(), picture) << surface.width << 'x' << surface.height;
        EXPECT_EQ(Screen::SafeArea(), (Rect{{0, 0}, {picture.width, picture.height}}));
    }
}

TEST_F(ScreenTest, AContextIsMadeOnlyOnRequestAndSurvivesAResize) {
    RunFrames(3);
    EXPECT_FALSE(Window::HasContext());

    Window::EnsureContext();
    Screen::SetSurfaceSize({1280, 720});
    Window::EnsureContext();
    EXPECT_TRUE(Window::HasContext());
    EXPECT_FALSE(Window::IsOnDesktop());
}

}  // namespace
}  // namespace orb
