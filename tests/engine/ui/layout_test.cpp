/*
 * Checks where rectangles end up in a canvas, whether placed by anchors or by the row, column and
 * grid layouts. The tests build a small tree under the fixture's root, run frames where a layout
 * or a new screen size has to take effect, and compare the result in canvas units or in screen
 * pixels. On the 540 by 960 screen they start with, a pixel is two units, so expected pixel values
 * are half of those given to Box or Place, with y rising from the bottom.
 */
#include "canvas_fixture.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui_tweens.h"

namespace orb {
namespace {

using UiLayout = CanvasFixture;

TEST_F(UiLayout, CanvasScalesItsReferenceSizeToTheScreen) {
    // The reference size is 1080 by 1920. A 720 by 960 screen has ratios of 2/3 in width and 1/2
    // in height: Expand takes the smaller and gets 1440 by 1920 units, while MatchWidth takes 2/3
    // and gets 1080 by 1440.
    const struct {
        CanvasFit fit;
        PixelSize screen;
        Vector2 units;
    } cases[] = {
        {CanvasFit::Expand, {1080, 2340}, {1080, 2340}},   {CanvasFit::Expand, {720, 960}, {1440, 1920}},
        {CanvasFit::MatchWidth, {720, 960}, {1080, 1440}}, {CanvasFit::MatchHeight, {480, 960}, {960, 1920}},
        {CanvasFit::Pixels, {720, 960}, {720, 960}},
    };
    for (const auto& [fit, screen, units] : cases) {
        canvas.fit = fit;
        Screen::SetSurfaceSize(screen);
        game.RunFrames();
        EXPECT_TRUE(IsNear(canvas.Transform().LocalRect(), {-units / 2.0f, units}));
        EXPECT_TRUE(IsNear(PixelsOf(root), {{0, 0}, Screen::Size()}));
    }
}

TEST_F(UiLayout, AnchoredRectsFollowTheScreenEvenWhileHidden) {
    SceneObject& panel = AddUiChild(root, "Panel").SetActive(false);
    RectTransform::Of(panel).Stretch({.left = 100, .right = 20, .top = 40, .bottom = 60});
    SceneObject& corner = AddUiChild(panel, "Corner");
    RectTransform::Of(corner).Place(Alignment::TopRight, {-10, -10}, {200, 100});
    // The panel's top right is at (1060, 1880) units, so this box starts at (1060 - 10 - 200, 1880
    // - 10 - 100) = (850, 1770), half of which is (425, 885).
    EXPECT_TRUE(IsNear(PixelsOf(corner), {{425, 885}, {100, 50}}));

    Screen::SetSurfaceSize({1080, 2340});
    game.RunFrames();
    EXPECT_TRUE(IsNear(PixelsOf(panel), {{100, 60}, {960, 2240}}));
    EXPECT_TRUE(IsNear(PixelsOf(corner), {{850, 2190}, {200, 100}}));
}

TEST_F(UiLayout, AnchoredPositionIsAViewOfTheObjectsPosition) {
    auto& rect = RectTransform::Of(AddUiChild(root, "Coin")).Place(Alignment::TopLeft, {0, 0}, {50, 50});
    rect.Object().SetPosition({100, 900, 0});
    // The position counts pixels from the bottom left, the anchored one units from the top left:
    // 100 * 2 = 200 and (900 - 960) * 2 = -120.
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(200, -120));

    tween::MoveAnchored(rect, {40, -40}, 0.2f);
    game.RunFor(0.3);
    EXPECT_TRUE(IsNear(rect.Object().Position(), {20, 940, 0}));
}

TEST_F(UiLayout, NewParentKeepsEitherThePlaceOnScreenOrTheAnchoring) {
    SceneObject& small = Box(root, {0, 0}, {200, 200});
    SceneObject& large = Box(root, {400, 400}, {600, 400});
    SceneObject& cover = AddUiChild(small, "Cover");
    RectTransform::Of(cover).Stretch(Padding::All(10));
    const Rect before = PixelsOf(cover);

    cover.SetParent(&large, Keep::LocalPose);
    EXPECT_TRUE(IsNear(PixelsOf(cover), {{205, 205}, {290, 190}}));
    // Returning with the local pose restores the first placement, so that the next move can be
    // compared with `before`.
    cover.SetParent(&small, Keep::LocalPose);
    cover.SetParent(&large, Keep::WorldPose);
    EXPECT_TRUE(IsNear(PixelsOf(cover), before));
}

TEST_F(UiLayout, RowCentresItsActiveChildren) {
    SceneObject& row = Box(root, {0, 0}, {1000, 200});
    row.Add<RowLayout>().spacing = 20;
    SceneObject& first = Box(row, {}, {100, 100});
    Box(row, {}, {300, 100}).SetActive(false);
    SceneObject& badge = Box(row, {8, 8}, {40, 40});
    badge.Add<LayoutElement>().ignoreLayout = true;
    SceneObject& last = Box(row, {}, {200, 40});
    game.RunFrames();

    // The hidden child and the ignored badge take no room: 100 + 20 + 200 = 320 units leave (1000
    // - 320) / 2 = 340 on the left, which is 170 pixels.
    EXPECT_TRUE(IsNear(PixelsOf(first), {{170, 25}, {50, 50}}));
    EXPECT_TRUE(IsNear(PixelsOf(last), {{230, 40}, {100, 20}}));
    EXPECT_TRUE(IsNear(PixelsOf(badge), {{4, 4}, {20, 20}}));
}

TEST_F(UiLayout, RowSharesSpareRoomAndTakesItBack) {
    SceneObject& row = Box(root, {0, 0}, {1000, 200});
    row.Add<RowLayout>().childWidth = ChildSize::Preferred;
    SceneObject& fixed = Box(row, {}, {100, 100});
    SceneObject& elastic = Box(row, {}, {100, 100});
    fixed.Add<LayoutElement>().width = {.min = 100, .preferred = 300};
    elastic.Add<LayoutElement>().width = {.min = 50, .flexible = 1};

    // With 250 units, the minimums take 150 and the other 100 go towards the preferred 300 of
    // `fixed`. With 1000, the 700 beyond that preferred width go to the flexible child.
    for (const auto& [room, widths] : {std::pair(1000, Vector2(300, 700)), std::pair(250, Vector2(200, 50))}) {
        RectTransform::Of(row).SetSize(kHorizontal, room);
        game.RunFrames();
        EXPECT_EQ(Vector2(RectTransform::Of(fixed).Size().x, RectTransform::Of(elastic).Size().x), widths);
    }
}

TEST_F(UiLayout, ColumnGrowsAroundWrappedTextInOneFrame) {
    SceneObject& card = Box(root, {100, 800}, {400, 10});
    auto& column = card.Add<ColumnLayout>();
    column.padding = Padding::All(20);
    column.childWidth = ChildSize::Expand;
    column.childHeight = ChildSize::Preferred;
    card.Add<ContentFitter>().fitHeight = true;
    const Text& text = Label(AddUiChild(card, "Body"), "Roll the ball to the end of the track without falling");
    SceneObject& footer = Box(card, {}, {10, 60});
    game.RunFrames();

    EXPECT_GE(text.Layout().lineCount, 3);
    EXPECT_TRUE(text.Layout().fits);
    // The text's height depends on its wrapped width, so widths must be settled before heights for
    // this sum of padding, text and footer to hold.
    EXPECT_NEAR(RectTransform::Of(card).Size().y, 40 + text.PreferredHeight() + 60, 0.01);
    EXPECT_NEAR(PixelsOf(footer).min.y, PixelsOf(card).min.y + 10, 0.01);
}

TEST_F(UiLayout, GridFillsRowsFromTheTop) {
    SceneObject& shelf = Box(root, {0, 0}, {700, 1000});
    auto& grid = shelf.Add<GridLayout>();
    grid.cellSize = {200, 100};
    grid.spacing = {20, 40};
    for (int i = 0; i < 4; ++i) AddUiChild(shelf, "Cell");
    game.RunFrames();
    // Three columns need 640 of the 700 units, a fourth would need 860. The 60 left over are
    // split, so the third cell starts at 30 + 2 * 220 = 470 units.
    EXPECT_TRUE(IsNear(PixelsOf(shelf.Child(2)), {{235, 450}, {100, 50}}));
    EXPECT_TRUE(IsNear(PixelsOf(shelf.Child(3)), {{15, 380}, {100, 50}}));
    EXPECT_EQ(grid.Measure(kVertical).preferred, 240);

    grid.alignLastRow = true;
    game.RunFrames();
    EXPECT_NEAR(PixelsOf(shelf.Child(3)).Center().x, 175, 0.01);
}

}  // namespace
}  // namespace orb
