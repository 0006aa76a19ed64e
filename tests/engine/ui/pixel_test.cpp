/*
 * Checks what the UI really draws, by taking screenshots and looking for patches of known colours,
 * and how much work that takes, by counting draw calls and rasterised pictures. The fixture puts a
 * black image behind everything on the root, and the tests paint plain colours or small sprites
 * over it. Running frames advances the game, while drawing a frame or taking a screenshot is what
 * rasterises pictures, so tests that count paints keep the two apart. Tests of world canvases hide
 * the root or switch off its black image when the scene has to show through.
 */
#include "canvas_fixture.h"
#include "engine/core/fatal_error.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_camera.h"
#include "engine/ui/button.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/ui_particles.h"

namespace orb {
namespace {

constexpr Color kRed = Color::Hex(0xff0000);
constexpr Color kBlue = Color::Hex(0x0000ff);

/// A red frame, 10 units thick, around blue.
const std::string kFrameSvg = R"(<svg viewBox="0 0 40 40" data-slice="12"><rect width="40" height="40" fill="#f00"/>
    <rect x="10" y="10" width="20" height="20" fill="#00f"/></svg>)";

// Compares red, green and blue only, each to within a tenth of the full range, so alpha has no say
// and slightly blended edge pixels may still match.
bool IsLike(Color32 pixel, const Color& color) {
    const Color gap = ToColor(pixel) - color;
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b)}) < 0.1f;
}

/// The box around all pixels of a colour, and how many there are.
struct Patch {
    // Empty at the origin when no pixel matches, so check `count` where a missing patch matters.
    Rect box;
    int count = 0;
};

// The default argument is evaluated on each call, so every call without a picture draws the screen
// anew. Pass one Bitmap to several calls to compare colours within the same frame, or to leave the
// raster and draw statistics alone.
Patch FindPatch(const Color& color, const Bitmap& picture = Graphics::Screenshot()) {
    Vector2 min(1e6f), max(0);
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (!IsLike(picture.At(x, y), color)) continue;
            min = glm::min(min, Vector2(x, y));
            // The far corner is one past the pixel, so a single matching pixel gives a box of size
            // 1 and a full patch has exactly its width and height.
            max = glm::max(max, Vector2(x + 1, y + 1));
            ++count;
        }
    }
    return {count > 0 ? Rect::FromCorners(min, max) : Rect{}, count};
}

class UiPixels : public CanvasFixture {
protected:
    // Gives the screenshots a known opaque background. It is also the root's first Image, which
    // some tests fetch again to switch it off or fade it.
    UiPixels() { root.Add<Image>().color = kBlack; }

    // The colour tints the sprite, so tests pass white to see a sprite's own colours. Without a
    // sprite the rectangle is filled with the plain colour.
    static Image& Paint(SceneObject& object, const Color& color, const Sprite& sprite = {}) {
        auto& image = object.Add<Image>();
        image.color = color;
        image.sprite = sprite;
        return image;
    }
};

TEST_F(UiPixels, NestedMasksClipWithoutExtraDrawCalls) {
    SceneObject& outer = Box(root, {200, 200}, {400, 400}).Add<RectMask>().Object();
    SceneObject& inner = Box(outer, {200, -100}, {400, 300}).Add<RectMask>().Object();
    // Larger than both masks and turned, so the clip edges are what shape the visible patch. The
    // masks span (200, 200) to (600, 600) and (400, 100) to (800, 400) units and share (400, 200)
    // to (600, 400), which is 100 by 100 pixels from (200, 100).
    Paint(Box(inner, {-1000, -1000}, {3000, 3000}), kRed).Object().SetLocalRotation(Euler(0, 0, 30));
    Paint(Box(root, {800, 800}, {100, 100}), kBlue);

    const Patch red = FindPatch(kRed);
    EXPECT_TRUE(IsNear(red.box, {{200, 100}, {100, 100}}));
    EXPECT_EQ(red.count, 100 * 100);
    EXPECT_EQ(FindPatch(kBlue).count, 50 * 50);
    // Background, clipped box and unclipped box go out together, so a mask must not break the
    // batch.
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
}

TEST_F(UiPixels, TextLandsInItsRectWhereItIsAligned) {
    Text& text = Label(Box(root, {200, 600}, {600, 400}), "HOLD\nHOLD", {.size = 80});
    const Rect rect = PixelsOf(text.Object());
    for (const Alignment alignment : {Alignment::TopLeft, Alignment::Center, Alignment::BottomRight}) {
        text.style.alignment = alignment;
        const Rect ink = FindPatch(kWhite).box;
        const Vector2 at = PointOf(alignment);
        // Intersecting with the rectangle changes nothing only if all the ink lies inside it.
        EXPECT_EQ(ink.Intersection(rect), ink);
        // The alignment's point is taken as a fraction of both boxes, so the same corner or the
        // centre of each is compared. The corners get more slack because the ink of letters stops
        // short of the line's own box.
        EXPECT_LT(distance(ink.min + ink.size * at, rect.min + rect.size * at),
                  alignment == Alignment::Center ? 2 : 10);
        EXPECT_NEAR(ink.size.x, text.PreferredWidth() / 2, 8);
    }
}

TEST_F(UiPixels, OutlineSurroundsTheLettersAndTheShadowFallsBelow) {
    Text& text = Label(Box(root, {200, 600}, {600, 400}), "HI", {.size = 200});
    text.outline = {kRed, 0.08f};
    text.shadow = {kBlue, {0, -0.1f}};
    const Bitmap picture = Graphics::Screenshot();
    const Rect face = FindPatch(kWhite, picture).box;
    const Rect rim = FindPatch(kRed, picture).box;
    // Outline and shadow are fractions of the font size. 200 units are 100 pixels, so 0.08 gives a
    // rim of 8 pixels on each side and 0.1 drops the shadow by 10, measured from the rim and not
    // from the face.
    EXPECT_TRUE(IsNear(rim, {face.min - 8.0f, face.size + 16.0f}, 2));
    EXPECT_NEAR(FindPatch(kBlue, picture).box.min.y, rim.min.y - 10, 1);
}

TEST_F(UiPixels, EdgesStaySharpWhenEnlarged) {
    Label(Box(root, {440, 1200}, {200, 200}), "I", {.size = 60}).Object().SetLocalScale(Vector3(8));
    const Sprite dot = Sprite::FromSvg(R"(<svg width="8" height="8"><circle cx="4" cy="4" r="3" fill="#fff"/></svg>)");
    Paint(Box(root, {140, 100}, {800, 800}), kWhite, dot);

    const Bitmap picture = Graphics::Screenshot();
    // Row 250 runs through the middle of the dot and row 650 through the stem of the letter.
    // Either one crosses two edges, so four blurred pixels allow two for each edge.
    for (const int y : {250, 650}) {
        int blurred = 0;
        for (int x = 0; x < 540; ++x) blurred += !IsLike(picture.At(x, y), kWhite) && !IsLike(picture.At(x, y), kBlack);
        EXPECT_TRUE(IsLike(picture.At(270, y), kWhite));
        EXPECT_LE(blurred, 4) << y;
    }
}

TEST_F(UiPixels, SlicedSpriteKeepsItsBorderEvenAsABar) {
    Image& image = Paint(Box(root, {200, 200}, {600, 200}), kWhite, Sprite::FromSvg(kFrameSvg));
    EXPECT_TRUE(IsNear(FindPatch(kRed).box, {{100, 100}, {300, 100}}));
    // The frame's 10 units stay 5 pixels thick although the sprite is stretched from 40 units to
    // 600 by 200.
    EXPECT_TRUE(IsNear(FindPatch(kBlue).box, {{105, 105}, {290, 90}}));
    image.fillAmount = 0.5f;
    // Filling shortens the whole sliced shape instead of cutting it off: the bar is 150 pixels
    // wide and still has 5 of border at both ends, which leaves 140.
    EXPECT_TRUE(IsNear(FindPatch(kBlue).box, {{105, 105}, {140, 90}}));
    image.fillAmount = 0.001f;
    // A nearly empty bar stops at the width of its two end slices, 2 * 12 units or 12 pixels, so
    // that the ends never overlap.
    EXPECT_TRUE(IsNear(FindPatch(kRed).box, {{100, 100}, {12, 100}}));
    image.SetNativeSize();
    EXPECT_EQ(image.Transform().Size(), Vector2(40, 40));
}

TEST_F(UiPixels, GradientGivenInFractionsSpansItsShape) {
    // The raw string needs its own delimiter because the text contains a parenthesis followed by a
    // quote, in the fill attribute, which would end a plain one.
    Paint(Box(root, {0, 0}, {200, 800}), kWhite, Sprite::FromSvg(R"svg(<svg viewBox="0 0 50 50">
        <linearGradient id="g" x1="0" y1="0.5" x2="0" y2="1"><stop offset="0" stop-color="#f00"/>
        <stop offset="1" stop-color="#00f"/></linearGradient><rect width="50" height="50" fill="url(#g)"/></svg>)svg"));
    const Bitmap picture = Graphics::Screenshot();
    // SVG's y runs down and the picture's runs up. The gradient starts halfway down the shape, so
    // pixel 210 of 400 is still above it and pure red, while pixel 100 is midway through the fade.
    EXPECT_TRUE(IsLike(picture.At(50, 210), kRed));
    EXPECT_TRUE(IsLike(picture.At(50, 100), Lerp(kRed, kBlue, 0.5f)));
}

TEST_F(UiPixels, FillShowsItsShareFromTheRightPlace) {
    Image& image = Paint(Box(root, {0, 0}, {400, 400}), kRed);
    const struct {
        FillMethod method;
        float amount;
        Vector2 shown, hidden;
    } cases[] = {
        {FillMethod::FromLeft, 0.25f, {25, 100}, {75, 100}},       {FillMethod::FromTop, 0.25f, {100, 175}, {100, 125}},
        {FillMethod::Clockwise, 0.125f, {120, 190}, {190, 120}},   {FillMethod::Clockwise, 0.75f, {50, 50}, {50, 150}},
        {FillMethod::CounterClockwise, 0.5f, {50, 50}, {150, 50}},
    };
    // The turning fills start at the top. From the centre (100, 100), the point (120, 190) is
    // about 13 degrees clockwise and inside an eighth of a turn, while (190, 120) is at about 77
    // and outside. The 150 pixels of slack are for slanted edges.
    for (const auto& [method, amount, shown, hidden] : cases) {
        image.fillMethod = method;
        image.fillAmount = amount;
        const Bitmap picture = Graphics::Screenshot();
        EXPECT_NEAR(FindPatch(kRed, picture).count, amount * 200 * 200, 150);
        EXPECT_TRUE(IsLike(picture.At(shown.x, shown.y), kRed));
        EXPECT_TRUE(IsLike(picture.At(hidden.x, hidden.y), kBlack));
    }
}

TEST_F(UiPixels, GroupsMultiplyAlphaAndModifiersMoveVertices) {
    struct Lift : MeshModifier {
        void ModifyMesh(const Rect& rect, UiMesh& mesh) const override {
            // Vertices are in canvas units here, so a lift by the rectangle's 200 units shows up
            // as 100 pixels.
            for (UiVertex& vertex : mesh.Vertices()) vertex.position.y += rect.size.y;
        }
    };
    root.Add<CanvasGroup>().alpha = 0.8f;
    SceneObject& box = Paint(Box(root, {0, 0}, {200, 200}), kRed).Object();
    box.Add<CanvasGroup>().alpha = 0.5f;
    box.Add<Lift>();
    // The group on the root and the one on the box combine to 0.8 * 0.5 = 0.4, seen as dark red
    // over black.
    EXPECT_TRUE(IsNear(FindPatch({0.4f, 0, 0}).box, {{0, 100}, {100, 100}}));
}

TEST_F(UiPixels, ButtonGivesWayAndGreysOut) {
    auto& button = Box(root, {200, 200}, {400, 400}).Add<Button>();
    // Keeps the pressed button from darkening, since the check below looks for pure red.
    button.pressedBrightness = 1;
    Paint(Box(button.Object(), {0, 0}, {400, 400}), kWhite, Sprite::FromSvg(kFrameSvg));

    finger.Press({101, 101});
    game.RunFor(0.2);
    // The picture shrinks about its centre from 200 to 186 pixels. The finger at (101, 101) is
    // then outside the frame that is drawn, and the button must stay pressed all the same.
    EXPECT_TRUE(IsNear(FindPatch(kRed).box, {{107, 107}, {186, 186}}, 1.5f));
    finger.Lift();
    game.RunFor(0.3);
    EXPECT_TRUE(IsNear(FindPatch(kRed).box, {{100, 100}, {200, 200}}));

    button.interactable = false;
    EXPECT_EQ(FindPatch(kRed).count + FindPatch(kBlue).count, 0);
    // This pixel is on the red border, which has no green in it, so a green value above 50 shows
    // that the colour turned grey and did not just fade.
    EXPECT_GT(Graphics::Screenshot().At(102, 102).g, 50);
}

TEST_F(UiPixels, RasterisesOnlyWhatIsDrawnAndSeldomDuringATween) {
    SceneObject& popup = Paint(Box(root, {200, 600}, {600, 400}), kWhite, Sprite::FromSvg(kFrameSvg)).Object();
    Label(popup, "A");
    // Lies far above the top of the canvas at 1920 units, so its letters must not add to the
    // count.
    Label(Box(root, {0, 5000}, {400, 100}), "Out of sight");
    game.RunFrames(5);
    EXPECT_EQ(Atlas::Get().RasterCount(), 0);
    Graphics::DrawFrame();
    EXPECT_EQ(Atlas::Get().RasterCount(), 3);

    for (int frame = 1; frame <= 60; ++frame) {
        popup.SetLocalScale(Vector3(frame / 50.0f));
        game.RunFrames();
        Graphics::DrawFrame();
    }
    // The scale runs from 0.02 to 1.2 over 60 frames. The limit includes the 3 from before, so
    // rasterising anew at each frame's size would far exceed it.
    EXPECT_LE(Atlas::Get().RasterCount(), 20);
}

TEST_F(UiPixels, PicturesFirstShownTogetherAreRasterisedTogetherEachInItsPlace) {
    // Gets the first frame's own rasterising out of the way, so that the difference below counts
    // the new sprites alone.
    Graphics::DrawFrame();
    const int before = Atlas::Get().RasterCount();
    const Color colors[] = {kRed, kBlue, Color::Hex(0x00ff00), Color::Hex(0xffff00), Color::Hex(0xff00ff)};
    for (int i = 0; i < 5; ++i) {
        const Color32 color = ToColor32(colors[i]);
        // The painter runs when the frame is drawn, after this pass of the loop has ended, so it
        // must hold the colour by value.
        const Sprite sprite = Sprite::FromPainter({100, 100}, [color](int w, int h) { return Bitmap(w, h, color); });
        // The same picture twice at one size is rasterised once.
        for (const float y : {0.0f, 300.0f}) Paint(Box(root, {i * 200.0f, y}, {100, 100}), kWhite, sprite);
    }
    game.RunFrames();
    const Bitmap picture = Graphics::Screenshot();
    EXPECT_EQ(Atlas::Get().RasterCount() - before, 5);
    for (const Color& color : colors) EXPECT_EQ(FindPatch(color, picture).count, 2 * 50 * 50);

    // A painter's failure reaches the frame.
    Paint(Box(root, {0, 600}, {100, 100}), kWhite,
          Sprite::FromPainter({100, 100}, [](int, int) -> Bitmap { throw std::runtime_error("no picture"); }));
    game.RunFrames();
    // Running the game's frames must not throw, as the painter is called only when the picture is
    // needed for drawing.
    EXPECT_THROW(Graphics::DrawFrame(), std::runtime_error);
}

TEST_F(UiPixels, APictureAtItsNativeSizeIsPaintedOnceHoweverLargeItIsShown) {
    Graphics::DrawFrame();
    const int before = Atlas::Get().RasterCount();
    std::vector<glm::ivec2> asked;
    const Sprite sprite = Sprite::FromPixels({64, 64}, [&] {
        asked.emplace_back(64, 64);
        return Bitmap(64, 64, ToColor32(kRed));
    });
    Paint(Box(root, {0, 0}, {100, 100}), kWhite, sprite);
    Image& growing = Paint(Box(root, {400, 400}, {300, 300}), kWhite, sprite);
    game.RunFrames();
    Graphics::DrawFrame();
    // Grows about its centre at 275 pixels, so at 350 wide it spans 100 to 450. It stays on the
    // 540 pixel screen and clear of the small picture, as the exact pixel count requires.
    growing.Transform().SetSize({700, 700});
    game.RunFrames();
    const Bitmap picture = Graphics::Screenshot();
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(Atlas::Get().RasterCount() - before, 1);
    EXPECT_EQ(FindPatch(kRed, picture).count, 50 * 50 + 350 * 350);
}

TEST_F(UiPixels, OldScreensDoNotSplitTheAtlasForGood) {
    // Each screen's picture is about the largest that shares a page, so a page fills after a few screens.
    Image& picture = Paint(Box(root, {0, 0}, {500, 500}), kWhite);
    Label(Box(root, {0, 1200}, {1000, 100}), "Still here").color = kBlue;
    const int textPixels = FindPatch(kBlue).count;
    for (int screen = 0; screen < 40; ++screen) {
        // Each pass makes a new sprite, which cannot reuse the previous one's pixels although it
        // looks the same, so the old ones must make way.
        picture.sprite = Sprite::FromPainter({500, 500}, [](int w, int h) { return Bitmap(w, h, ToColor32(kRed)); });
        game.RunFrames();
        Graphics::DrawFrame();
    }
    // A single draw call means that the newest picture and the text, which was there from the
    // start, still share a page.
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
    EXPECT_EQ(FindPatch(kRed).count, 250 * 250);
    // Making room must not lose or damage the letters that are still in use.
    EXPECT_EQ(FindPatch(kBlue).count, textPixels);
}

TEST_F(UiPixels, APictureTooLargeForAPageIsLetGoSoonAfterItIsLastDrawn) {
    const auto red = [](int w, int h) { return Bitmap(w, h, ToColor32(kRed)); };
    SceneObject& picture =
        Paint(Box(root, {0, 0}, {1200, 1200}), kWhite, Sprite::FromPainter({1200, 1200}, red)).Object();
    struct Case {
        int hiddenFrames;
        int paintedAgain;
    };
    for (const auto [hiddenFrames, paintedAgain] : {Case{5, 0}, Case{60, 1}}) {
        game.RunFrames();
        Graphics::DrawFrame();
        // Read after a draw, so the picture is already painted and only a repaint after hiding can
        // raise the count.
        const int before = Atlas::Get().RasterCount();
        picture.SetActive(false);
        // Frames pass without being drawn, and these alone must age the unused picture: it
        // survives 5 of them but not 60.
        game.RunFrames(hiddenFrames);
        picture.SetActive(true);
        game.RunFrames();
        // The picture is 600 pixels wide and the screen shows 540 of them, hence a lower bound and
        // not an exact count.
        EXPECT_GT(FindPatch(kRed).count, 500 * 500) << hiddenFrames;
        EXPECT_EQ(Atlas::Get().RasterCount() - before, paintedAgain) << hiddenFrames;
    }
}

TEST_F(UiPixels, AHiddenCanvasLetsGoOfTheTexturesThatItDrewWith) {
    auto texture = std::make_shared<Texture>(Bitmap(4, 4, ToColor32(kRed)));
    const std::weak_ptr<Texture> drawn = texture;
    // The only strong reference moves into the sprite, so from here on just the image and the
    // canvas can keep the texture alive.
    Image& image = Paint(Box(root, {0, 0}, {200, 200}), kWhite, Sprite(std::move(texture)));
    EXPECT_EQ(FindPatch(kRed).count, 100 * 100);

    root.SetActive(false);
    image.sprite = {};
    // No frame runs after hiding, so the canvas has to drop its reference when it is deactivated
    // and not at its next draw.
    EXPECT_TRUE(drawn.expired());
}

TEST_F(UiPixels, CameraCanvasFillsARenderTextureThatAnImageCanShow) {
    auto& camera = Scene::Create("Camera").Add<SceneCamera>(CameraSettings{.clear = CameraClear::SolidColor});
    // Keeps the camera out of ordinary frames, so that it draws only at the explicit Render below.
    camera.SetEnabled(false);
    SceneObject& card = Scene::Create("Card");
    Canvas::AddTo(card, {.mode = CanvasMode::Camera, .referenceSize = {100, 50}, .worldCamera = camera});
    Paint(AddUiChild(card, "Badge"), kRed).Transform().Place(Alignment::TopRight, {0, 0}, {20, 10});
    EXPECT_EQ(FindPatch(kRed).count, 0);

    camera.targetTexture = std::make_shared<RenderTexture>(200, 100);
    camera.Render();
    // The canvas is 100 by 50 units on a 200 by 100 texture, so the badge of 20 by 10 in the top
    // right covers 40 by 20 pixels from (160, 80).
    EXPECT_TRUE(IsNear(FindPatch(kRed, camera.targetTexture->ReadPixels()).box, {{160, 80}, {40, 20}}));
    // 400 by 200 units are 200 by 100 pixels, one for each of the texture's, so the same box must
    // appear on screen.
    Paint(Box(root, {0, 0}, {400, 200}), kWhite, Sprite(camera.targetTexture));
    EXPECT_TRUE(IsNear(FindPatch(kRed).box, {{160, 80}, {40, 20}}));
}

TEST_F(UiPixels, WorldCanvasIsDrawnWhereTheCameraSeesIt) {
    root.SetActive(false);
    const auto& camera = Scene::Create("Camera").Add<SceneCamera>(CameraSettings{.clear = CameraClear::SolidColor});
    SceneObject& sign = Scene::Create("Sign", {1, 2, 10}).SetLocalScale(Vector3(0.02f));
    Canvas::AddTo(sign, {.mode = CanvasMode::World});
    Paint(sign, kRed);
    // The canvas has its default size here. At a scale of 0.02 it reaches one world unit to each
    // side of (1, 2), which makes 100 by 100 units.
    const Vector2 low(camera.WorldToScreenPoint({0, 1, 10}));
    const Vector2 high(camera.WorldToScreenPoint({2, 3, 10}));
    EXPECT_TRUE(IsNear(FindPatch(kRed).box, Rect::FromCorners(low, high), 2));
}

TEST_F(UiPixels, AWorldCanvasOutOfViewIsNotPainted) {
    root.SetActive(false);
    int paints = 0;
    const auto red = [&paints](int w, int h) { return ++paints, Bitmap(w, h, ToColor32(kRed)); };
    Scene::Create("Camera").Add<SceneCamera>(CameraSettings{.clear = CameraClear::SolidColor});
    SceneObject& sign = Scene::Create("Sign").SetLocalScale(Vector3(0.01f));
    Canvas::AddTo(sign, {.mode = CanvasMode::World}).Transform().SetSize({100, 100});
    Paint(sign, kWhite, Sprite::FromPainter({100, 100}, red));
    // To the side, behind the camera and above its view. The sign is moved before the first draw,
    // so where it was created never counts.
    for (const Vector3& place : {Vector3(4, 0, 1), Vector3(0, 0, -3), Vector3(0, 9, 2)}) {
        sign.SetPosition(place);
        EXPECT_EQ(FindPatch(kRed).count, 0);
    }
    EXPECT_EQ(paints, 0);

    sign.SetPosition({0, 0, 5});
    EXPECT_GT(FindPatch(kRed).count, 0);
    EXPECT_EQ(paints, 1);
}

TEST_F(UiPixels, AWorldCanvasIsLeftOutOfThePictureOfAnEyeWithinItsClearance) {
    root.SetActive(false);
    Scene::Create("Camera").Add<SceneCamera>(CameraSettings{.clear = CameraClear::SolidColor});
    SceneObject& sign = Scene::Create("Sign", {0, 0, 5}).SetLocalScale(Vector3(0.01f));
    Canvas& canvas = Canvas::AddTo(sign, {.mode = CanvasMode::World});
    canvas.Transform().SetSize({100, 100});
    Paint(sign, kRed);
    // The camera is 5 away from the sign, so the sign goes once its clearance exceeds that
    // distance.
    for (const auto& [clearance, seen] : {std::pair{0.0f, true}, {4.5f, true}, {5.5f, false}}) {
        canvas.clearance = clearance;
        game.RunFrames();
        EXPECT_EQ(FindPatch(kRed).count > 0, seen) << clearance;
    }
}

TEST_F(UiPixels, AnOpaquePageOverTheWholeScreenSparesDrawingTheSceneBehindIt) {
    int paints = 0;
    const auto red = [&paints](int w, int h) { return ++paints, Bitmap(w, h, ToColor32(kRed)); };
    Scene::Create("Camera").Add<SceneCamera>(CameraSettings{.clear = CameraClear::SolidColor});
    SceneObject& sign = Scene::Create("Sign", {0, 0, 5}).SetLocalScale(Vector3(0.01f));
    Canvas::AddTo(sign, {.mode = CanvasMode::World}).Transform().SetSize({100, 100});
    Paint(sign, kWhite, Sprite::FromPainter({100, 100}, red));
    Image& page = *root.GetAll<Image>().front();

    Graphics::DrawFrame();
    // The sign is in view of the camera, so zero paints show that the scene was skipped altogether
    // and not merely covered up.
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);

    // Shrunk a little, or faded a little, it shows the scene again.
    page.SetEnabled(false);
    // Shifted by one unit, half a pixel, it leaves a sliver of the screen open on the left, which
    // is enough to need the scene.
    Image& inset = Paint(Box(root, {1, 0}, RectTransform::Of(root).LocalRect().size), kBlack);
    Graphics::DrawFrame();
    EXPECT_EQ(paints, 1);
    inset.SetEnabled(false);
    page.SetEnabled(true);
    page.color = kBlack.WithAlpha(0.99f);
    EXPECT_GT(Graphics::DrawFrame().drawCalls, 1);
}

TEST_F(UiPixels, ASignThatTheCameraPassesAgainAndAgainIsPaintedAtFewSizesAndLeavesTheScreenAlone) {
    root.GetAll<Image>().front()->SetEnabled(false);  // So that the sign shows through.
    int screenPaints = 0;
    int signPaints = 0;
    const auto counted = [](int& count) {
        // Binds to the caller's counter itself and not to the parameter, so the painter may run
        // long after this call returns.
        return [&count](int w, int h) { return ++count, Bitmap(w, h, ToColor32(kRed)); };
    };
    Paint(Box(root, {0, 0}, {100, 100}), kWhite, Sprite::FromPainter({100, 100}, counted(screenPaints)));
    Scene::Create("Camera").Add<SceneCamera>(CameraSettings{.clear = CameraClear::SolidColor});
    SceneObject& sign = Scene::Create("Sign").SetLocalScale(Vector3(0.005f));
    Canvas::AddTo(sign, {.mode = CanvasMode::World}).Transform().SetSize({600, 600});
    Paint(sign, kWhite, Sprite::FromPainter({600, 600}, counted(signPaints)));

    for (int pass = 0; pass < 4; ++pass) {
        // Each pass brings the sign from 400 to about 3 away, some 130 times larger on screen or
        // about seven doublings, over nearly 70 frames. Painting at each exact size would go far
        // past the limit below.
        for (float distance = 400; distance > 3; distance *= 0.93f) {
            sign.SetPosition({0, 0, distance});
            game.RunFrames();
            Graphics::DrawFrame();
        }
    }
    // The sizes of the sign that come and go must not push out a picture that the screen is still
    // showing.
    EXPECT_EQ(screenPaints, 1);
    // A few octaves on the way in, and again only for those let go since the last pass.
    EXPECT_LE(signPaints, 4 * 8);
    EXPECT_GT(FindPatch(kRed).count, 100 * 100);
}

TEST_F(UiPixels, ParticlesFallInFromBeyondTheScreen) {
    auto& snow = Box(root, {490, 2000}, {100, 100}).Add<UiParticles>();
    snow.settings = {.burst = 1, .direction = kDown, .spread = 0, .planar = true, .lifetime{5}, .speed{500}, .size{40}};
    snow.color = kRed;
    snow.Play();
    game.RunFor(1);
    // The particle starts at the box's centre, (540, 2050) units, above the screen. After a second
    // at 500 units it is at 1550, or 775 pixels, and being 20 pixels wide its box starts at (260,
    // 765).
    EXPECT_TRUE(IsNear(FindPatch(kRed).box, {{260, 765}, {20, 20}}, 6));
}

TEST_F(UiPixels, BadSpriteIsNamed) {
    using testing::Field, testing::HasSubstr, testing::Throws;
    EXPECT_THAT([] { Sprite("no/such"); }, Throws<FatalError>(Field(&FatalError::message, HasSubstr("no/such.svg"))));
    // There is no view box and no width, and `stroke-width` must not be mistaken for one.
    EXPECT_THROW(Sprite::FromSvg("<svg stroke-width='3' height='4'></svg>"), FatalError);
    EXPECT_THROW(Sprite::FromSvg("<svg viewBox='0 0 9 9' data-slice='1 2 3'></svg>"), FatalError);
}

}  // namespace
}  // namespace orb
