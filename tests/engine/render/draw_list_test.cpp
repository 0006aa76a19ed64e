/*
 * Tests flat shapes drawn from draw lists and the bitmaps behind them. The fixture wraps a list in
 * a renderer that draws it over the screen, on a plane before a camera or in the world, and the
 * tests read pixels to check order, clipping, blending and texture patches. The bitmap tests need
 * no engine: they cover SVG and PNG, and painting a large picture from a function.
 */
#include "engine/platform/files.h"
#include "engine/render/draw_list_renderer.h"
#include "engine/render/stage.h"

namespace orb {
namespace {

class DrawLists : public Stage {
protected:
    static DrawListRenderer& Submit(const DrawList& list,
                                    DrawListRenderer::Mode mode = DrawListRenderer::Mode::Overlay) {
        auto& renderer = Scene::Create("List").Add<DrawListRenderer>();
        renderer.mode = mode;
        // Holds the list by reference, so the list must outlive the last shot, and what is added
        // to it after Submit is drawn too.
        renderer.build = [&list](Vector2) -> const DrawList& { return list; };
        return renderer;
    }

    const Rect wholeScreen{{0, 0}, {200, 200}};
    DrawList list;
};

TEST_F(DrawLists, OverlaysClipBlendAndStackByOrder) {
    list.AddRect({}, {{0, 0}, {50, 50}}, kPureRed.WithAlpha(0.5f));
    list.AddRect({.blend = DrawBlend::Additive}, {{50, 0}, {50, 50}}, kPureRed);
    list.AddRect({.clip = Rect{{120, 130}, {20, 10}}}, wholeScreen, kPureGreen);
    // This list is submitted first but must lie on top, so its order is raised above that of the
    // blue list, which keeps the default.
    Submit(list).sortingOrder = 1;
    DrawList below;
    below.AddRect({}, wholeScreen, kPureBlue);
    Submit(below);
    Shoot();
    // Half red over blue gives (0.5, 0, 0.5), while additive red leaves the blue whole and gives
    // (1, 0, 1).
    EXPECT_TRUE(IsColor(At(25, 25), {0.5f, 0, 0.5f}));
    EXPECT_TRUE(IsColor(At(75, 25), {1, 0, 1}));
    // The rectangle covers the whole screen, so exactly the 200 pixels of its clip may be green.
    EXPECT_EQ(std::ranges::count(picture.Pixels(), ToColor32(kPureGreen)), 20 * 10);
    EXPECT_TRUE(IsColor(At(120, 130), kPureGreen));
    // Four rectangles in two lists come to three calls, so two of them must share one.
    EXPECT_EQ(Graphics::Stats().drawCalls, 3);
}

TEST_F(DrawLists, ThroughACameraItHidesOnlyWhatLiesBeyondItsPlane) {
    list.AddRect({}, wholeScreen, kPureGreen);
    DrawListRenderer& renderer = Submit(list, DrawListRenderer::Mode::Camera);
    renderer.camera = camera;
    // With the camera at z = -10 the plane stands at z = 0: the quad at z = -1 lies before it and
    // the one at z = 1 behind.
    renderer.planeDistance = 10;
    Show(Primitives::Quad(), Flat(kPureRed), {-2, 0, -1});
    Show(Primitives::Quad(), Flat(kPureRed), {2, 0, 1});
    Shoot();
    EXPECT_TRUE(IsColor(At({-2, 0, -1}), kPureRed));
    EXPECT_TRUE(IsColor(At({2, 0, 1}), kPureGreen));
}

TEST_F(DrawLists, InTheWorldItFollowsItsObjectAndSoDoesItsClip) {
    list.AddRect({.clip = Rect{{0, 0}, {100, 200}}}, wholeScreen, kPureGreen);
    // At a scale of 0.01 the 200 units become 2, so the list spans 1 to 3 in x and y. The clip at
    // 100 ends at x = 2, which leaves 1.5 green, cuts off 2.5 and never reaches 0.5.
    Submit(list, DrawListRenderer::Mode::World).Object().SetPosition({1, 1, 0}).SetLocalScale(kOne * 0.01f);
    Shoot();
    EXPECT_TRUE(IsColor(At({1.5f, 2, 0}), kPureGreen));
    EXPECT_TRUE(IsColor(At({2.5f, 2, 0}), kBlack));
    EXPECT_TRUE(IsColor(At({0.5f, 2, 0}), kBlack));
}

TEST_F(DrawLists, AnAtlasTakesPatchesBeforeAndAfterItIsFirstDrawn) {
    // Four texels stretched over 200 pixels make squares of 50, so pixel (25, 25) shows texel (0,
    // 0) and (175, 175) shows texel (3, 3). Point filtering keeps neighbours from mixing.
    const auto atlas = std::make_shared<Texture>(4, 4, TextureOptions{.filter = TextureFilter::Point});
    list.AddRect({.texture = atlas}, wholeScreen, kWhite);
    Submit(list);
    atlas->SetPixels(0, 0, Bitmap(1, 1, ToColor32(kPureRed)));
    Shoot();
    // The 5x5 patch overhangs the atlas. Only texel (3, 3) may change, which is why its neighbour
    // at pixel (125, 175) must stay black.
    atlas->SetPixels(3, 3, Bitmap(5, 5, ToColor32(kPureGreen.WithAlpha(0.5f))));
    Shoot();
    EXPECT_TRUE(IsColor(At(25, 25), kPureRed));
    EXPECT_TRUE(IsColor(At(175, 175), {0, 0.5f, 0}));
    EXPECT_TRUE(IsColor(At(125, 175), kBlack));
}

TEST(Bitmaps, AnSvgIsRasterisedUprightAtTheSizeAskedAndSurvivesPng) {
    // The 20x10 drawing keeps its shape within 80x80 and becomes 80x40. SVG counts y downwards and
    // Bitmap upwards, so the rectangle in the drawing's upper left lands in rows 20 to 39.
    const Bitmap drawn = Bitmap::FromSvg(
        R"(<svg width="20" height="10"><rect width="10" height="5" fill="#f00" fill-opacity="0.5"/></svg>)", 80, 80);
    ASSERT_EQ(drawn.Width(), 80);
    ASSERT_EQ(drawn.Height(), 40);
    EXPECT_TRUE(IsColor(ToColor(drawn.At(10, 30)), kPureRed.WithAlpha(0.5f)));
    EXPECT_EQ(drawn.At(10, 10).a, 0);

    const TemporaryFolder folder;
    drawn.SavePng(folder.PathOf("a.png"));
    EXPECT_TRUE(std::ranges::equal(Bitmap::LoadPng(folder.PathOf("a.png")).Pixels(), drawn.Pixels()));

    EXPECT_THROW(drawn.SavePng(folder.PathOf("absent/a.png")), std::runtime_error);
    EXPECT_THROW(Bitmap::LoadPng(folder.PathOf("absent.png")), std::runtime_error);
    EXPECT_THROW(Bitmap::FromSvg("no picture", 8, 8), std::runtime_error);
}

TEST(Bitmaps, APictureLargeEnoughToBePaintedInBandsHasEveryPixelInItsPlace) {
    // 257 is prime, so the rows cannot be split evenly among several bands, and a mistake with the
    // remainder would show.
    constexpr int kWidth = 301, kHeight = 257;
    // The colour encodes the position: paint receives the pixel's middle as a fraction of the
    // size, such as 0.5 / 301 for the first column.
    const auto paint = [](Vector2 point) { return Color(point.x, point.y, 0); };
    const Bitmap painted = Bitmap::Generate(kWidth, kHeight, paint);
    int misplaced = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            misplaced += painted.At(x, y) != ToColor32(paint((Vector2(x, y) + 0.5f) / Vector2(kWidth, kHeight)));
    }
    EXPECT_EQ(misplaced, 0);

    // A failure in any band reaches the caller.
    const auto failsAtTheBottom = [](Vector2 point) {
        // Only rows 231 to 256 fail, so the other rows paint normally and the error comes from one
        // end of the picture.
        if (point.y > 0.9f) throw std::runtime_error("no colour here");
        return kWhite;
    };
    EXPECT_THROW(Bitmap::Generate(kWidth, kHeight, failsAtTheBottom), std::runtime_error);
}

}  // namespace
}  // namespace orb
