/*
 * Tests how lit, textured, see-through and batched surfaces come out on the screen, together with
 * shadows, sky and clouds. Most tests take a picture, change one thing such as quality, mesh
 * detail or batching, take another and compare the two, often with the frame's counts of calls and
 * triangles. Others follow textures from painting to drawing, check that failures name their
 * cause, or run a whole scene with and without drawing.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/assets/mesh_builder.h"
#include "engine/core/fatal_error.h"
#include "engine/platform/window.h"
#include "engine/render/cloud_map.h"
#include "engine/render/effect_textures.h"
#include "engine/render/gl/program.h"
#include "engine/render/quality.h"
#include "engine/render/sky.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/stage.h"
#include "engine/render/static_batch.h"
#include "support/sample_scene.h"

namespace orb {
namespace {

// The floor's upper face lies at y = 0, and ShadowOf relies on that: it slides a point along the
// light until its height is zero. With light (1, 2, 0), for example, the point (0, 3, 0) lands at
// (-1.5, 0, 0). The light must not be level, or the division fails.
class Surfaces : public Stage {
protected:
    void LookDownOnAFloor() {
        camera.Object().SetPosition({0, 6, -7}).LookAt(kZero);
        Show(Primitives::Cube(), MakeMaterial({.color = {0.8f, 0.8f, 0.8f}}), {0, -0.5f, 0}, {30, 1, 30});
    }
    static Vector3 ShadowOf(const Vector3& point) {
        const Vector3 light = Environment::Sky().towardLight;
        return point - light * point.y / light.y;
    }
    int CountPixels(const std::function<bool(Color32)>& matches) const {
        return static_cast<int>(std::ranges::count_if(picture.Pixels(), matches));
    }
};

TEST_F(Surfaces, AShadowLiesUnderTheBallAtEveryQualityAndTheRestOfTheFloorIsClean) {
    LookDownOnAFloor();
    const Vector3 place(0, 3, 0);
    MeshRenderer& ball = Show(Primitives::Sphere(), MakeMaterial(), place);
    for (int level = 0; level <= Quality::kBestLevel; ++level) {
        Quality::SetLevel(level);
        // The same spot is first taken without the shadow at this very level, because quality may
        // change the look of the floor itself.
        ball.castShadows = false;
        Shoot();
        const Color open = At(ShadowOf(place));
        ball.castShadows = true;
        Shoot();
        EXPECT_LT(Brightness(At(ShadowOf(place))), Brightness(open) * 0.75f) << level;
        // Walks a strip of floor before the ball; a floor that wrongly shadows itself would show
        // up here as stains.
        for (float x = -3; x < 3; x += 0.1f) ASSERT_TRUE(IsColor(At({x, 0, -1.5f}), open)) << level;
    }
}

TEST_F(Surfaces, ASpriteCastsTheShadowOfItsPictureWhenToldTo) {
    LookDownOnAFloor();
    // Turned to lie flat, so its shadow on the floor has the same size and shape as the sprite.
    SceneObject& object = Scene::Create("Sprite", {0, 3.5f, 0}).SetRotation(Euler(90, 0, 0));
    auto& sprite = object.Add<SpriteRenderer>(EffectTextures::Dot(), Vector2(3, 3));
    const Vector3 middle = ShadowOf(object.Position());
    Shoot();
    const Color open = At(middle);
    sprite.castShadows = true;
    Shoot();
    EXPECT_LT(Brightness(At(middle)), Brightness(open) * 0.75f);
    // This spot is within the shadow of the 3x3 quad but 1.84 from its middle, where the picture
    // is empty. It would be dark if the quad cast the shadow instead of the picture.
    EXPECT_TRUE(IsColor(At(middle + Vector3(1.3f, 0, -1.3f)), open));
}

TEST_F(Surfaces, EdgesAreSmoothedExceptAtTheLowestQuality) {
    // Tilted by 20 degrees, so the edges cut through pixels instead of running along them.
    Show(Primitives::Quad(), Flat(kWhite), kZero, kOne * 5.0f).Object().Rotate(Euler(0, 0, 20));
    // White on black leaves grey only where a pixel is partly covered, so grey pixels measure the
    // smoothing.
    const auto isGrey = [](Color32 pixel) { return pixel.r > 10 && pixel.r < 245; };
    Shoot();
    EXPECT_GT(CountPixels(isGrey), 150);
    Quality::SetLevel(0);
    Shoot();
    EXPECT_EQ(CountPixels(isGrey), 0);
}

TEST_F(Surfaces, TheSkyFillsWhatIsLeftAndFarThingsFadeIntoItsHorizon) {
    // Sun and clouds are switched off so that they cannot tint the pixels, and the haze is
    // complete at 100 units.
    Environment::SetSky(std::make_shared<SkyMaterial>(SkyMaterial{
        .zenith = kPureBlue, .horizon = kPureGreen, .nadir = kBlack, .sunSize = 0, .cloudOpacity = 0, .hazeEnd = 100}));
    camera.clear = CameraClear::Sky;
    Show(Primitives::Quad(), Flat(kPureRed), {-3, 0, 0});
    // This quad is 130 units ahead, beyond the end of the haze, so it must turn fully into the
    // horizon's green even though it stands well below the horizon.
    Show(Primitives::Quad(), Flat(kPureRed), {0, -50, 120}, kOne * 20.0f);
    Shoot();
    // The top row of the picture looks up towards the zenith.
    EXPECT_GT(At(100, 199).b, 0.9f);
    EXPECT_TRUE(IsColor(At(100, 100), kPureGreen));
    EXPECT_TRUE(IsColor(At({-3, 0, 0}), kPureRed));
    EXPECT_TRUE(IsColor(At({0, -50, 120}), kPureGreen));
}

TEST_F(Surfaces, CloudsLieBelowWithGapsBetweenThem) {
    // With horizon and nadir black, what is bright when looking down can only be cloud.
    Environment::SetSky(std::make_shared<SkyMaterial>(SkyMaterial{.horizon = kBlack, .nadir = kBlack}));
    camera.clear = CameraClear::Sky;
    camera.Object().SetRotation(Euler(50, 0, 0));
    Shoot();
    // Of the 40000 pixels at least a fifth must be bright cloud and a twentieth dark gap, so
    // neither a closed cover nor an empty sky passes.
    EXPECT_GT(CountPixels([](Color32 pixel) { return pixel.b > 200; }), 8000);
    EXPECT_GT(CountPixels([](Color32 pixel) { return pixel.b < 20; }), 2000);
}

TEST_F(Surfaces, TheCloudMapInPartsHoldsThePuffsOfTheWholeInTheirOrder) {
    const std::vector<DrawList> whole = DrawClouds(1);
    const std::vector<DrawList> parts = DrawClouds(8);
    // These stop the test on a wrong count, since whole[0] is read below.
    ASSERT_EQ(whole.size(), 1);
    ASSERT_EQ(parts.size(), 8);
    std::vector<Vector3> joined;
    for (const DrawList& part : parts) {
        EXPECT_FALSE(part.IsEmpty());
        for (const DrawVertex& vertex : part.Vertices()) joined.push_back(vertex.position);
    }
    std::vector<Vector3> expected;
    for (const DrawVertex& vertex : whole[0].Vertices()) expected.push_back(vertex.position);
    // Compares order as well as content: puffs painted over one another look different when their
    // order changes.
    EXPECT_EQ(joined, expected);
}

TEST_F(Surfaces, PreparingAheadLeavesNoTraceOnWhatIsDrawn) {
    camera.clear = CameraClear::Sky;
    LookDownOnAFloor();
    const auto texture = std::make_shared<Texture>(Bitmap(8, 8, ToColor32(kPureRed)), kSurfaceTexture);
    Show(Primitives::Sphere(), MakeMaterial({.texture = texture, .gloss = 1}), {0, 1, 0});
    Shoot();
    // A copy, because the next Shoot replaces picture.
    const Bitmap unprepared = picture;

    int steps = 0;
    while (Graphics::Prepare()) ++steps;
    EXPECT_GT(steps, 0);
    // Once the work has run out, a further call must find nothing new to do.
    EXPECT_FALSE(Graphics::Prepare());
    Shoot();
    // Compared without tolerance: preparing may not shift a single level.
    EXPECT_TRUE(std::ranges::equal(picture.Pixels(), unprepared.Pixels()));
}

TEST_F(Surfaces, TexturesThatAFrameFirstDrawsArePaintedOnceEachAndSideBySide) {
    // Each paint waits a while for another to run beside it, which happens only if they run at once.
    std::atomic<int> running = 0;
    // Atomic, as the painters may run on several threads at once.
    std::atomic<int> painted = 0;
    std::atomic<bool> sawAnother = false;
    const auto paintIn = [&](const Color& color) {
        return [&, color] {
            ++running;
            // Gives up after 250 * 2 ms = half a second, so painting one after another fails the
            // check below instead of hanging. Once two have met, later painters do not wait.
            for (int wait = 0; wait < 250 && running < 2 && !sawAnother; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            if (running >= 2) sawAnother = true;
            ++painted;
            --running;
            return Bitmap(4, 4, ToColor32(color));
        };
    };
    const Color colors[] = {kPureRed, kPureGreen, kPureBlue};
    std::vector<TexturePtr> textures;
    // Creating the textures paints nothing yet; the first Shoot does.
    for (const Color& color : colors) textures.push_back(std::make_shared<Texture>(4, 4, paintIn(color)));
    // Two sprites share each texture.
    for (int i = 0; i < 6; ++i) {
        Scene::Create("Sprite", {static_cast<float>(i) - 2.5f, 0, 0}).Add<SpriteRenderer>(textures[i % 3]);
    }
    Shoot();
    EXPECT_EQ(painted, 3);
    EXPECT_TRUE(sawAnother);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(IsColor(At({static_cast<float>(i) - 2.5f, 0, 0}), colors[i % 3])) << i;
    Shoot();
    // The second frame reuses the pictures, so the count stays at three.
    EXPECT_EQ(painted, 3);
}

TEST_F(Surfaces, NamedPropertiesChangeOneObjectsOwnCopy) {
    Bitmap halves(2, 1, ToColor32(kPureRed));
    halves.At(1, 0) = ToColor32(kPureGreen);
    const MaterialPtr shared = Flat(kWhite);
    // Two texels, red on the left and green on the right. Point filtering keeps them apart, and x
    // = -0.25 on a quad of width 1 falls in the middle of the red one.
    shared->texture = std::make_shared<Texture>(halves, TextureOptions{TextureWrap::Repeat, TextureFilter::Point});
    const auto quad = [&](float y) -> Renderer& { return Show(Primitives::Quad(), shared, {0, y, 0}); };
    // Uses the shared material untouched, so its red shows that the changes to the other quads'
    // own copies did not leak.
    quad(-3);
    // Half a texture further along is the green texel.
    quad(-1).OwnMaterial().SetTextureOffset("_MainTex", {0.5f, 0});
    quad(1).OwnMaterial().SetFloat("_Saturation", 0);
    Renderer& dimmed = quad(3);
    // Both properties multiply the colour, so red comes out as 0.5 * 0.5 = 0.25.
    dimmed.OwnMaterial().SetColor("_Color", {0.5f, 1, 1});
    dimmed.OwnMaterial().SetColor("_TintColor", {0.5f, 1, 1});
    Shoot();
    EXPECT_TRUE(IsColor(At({-0.25f, -3, 0}), kPureRed));
    EXPECT_TRUE(IsColor(At({-0.25f, -1, 0}), kPureGreen));
    // Without saturation pure red becomes a grey of 0.3, the weight of red in the brightness.
    EXPECT_TRUE(IsColor(At({-0.25f, 1, 0}), {0.3f, 0.3f, 0.3f}));
    EXPECT_TRUE(IsColor(At({-0.25f, 3, 0}), {0.25f, 0, 0}));
    // The name exists but holds a colour, so setting it as a number is refused.
    EXPECT_THROW(shared->SetFloat("_Color", 1), std::invalid_argument);
}

TEST_F(Surfaces, SeeThroughThingsBlendFarToNearAndHideBehindOpaqueOnes) {
    // Added before the green quad although it is nearer, so the mix below comes out right only if
    // drawing sorts by distance and not by creation.
    Show(Primitives::Quad(), Flat(kPureRed.WithAlpha(0.5f), Blend::Alpha), {0, 0, -1}, kOne * 6.0f);
    Show(Primitives::Quad(), Flat(kPureGreen, Blend::Alpha), kZero, kOne * 6.0f);
    Show(Primitives::Quad(), Flat(kPureBlue, Blend::Additive), {-2, 0, -2});
    Show(Primitives::Quad(), Flat(kPureBlue), {2, 0, -2});
    Shoot();
    EXPECT_TRUE(IsColor(At(kZero), {0.5f, 0.5f, 0}));
    // Half red over green gives (0.5, 0.5, 0), and the additive quad adds its blue on top.
    EXPECT_TRUE(IsColor(At({-2, 0, -2}), {0.5f, 0.5f, 1}));
    EXPECT_TRUE(IsColor(At({2, 0, -2}), kPureBlue));
}

TEST_F(Surfaces, RepeatedThingsShareOneCallAndWhatIsOutOfSightCostsNothing) {
    const MaterialPtr material = Flat(kPureRed);
    for (int i = -4; i <= 4; ++i) Show(Primitives::Cube(), material, {i, 0, 0}, kOne * 0.5f);
    // From here on nothing may be drawn: these cubes are behind the eye, far to the side, 910
    // units ahead, disabled and destroyed.
    Show(Primitives::Cube(), material, {0, 0, -20});
    Show(Primitives::Cube(), material, {50, 0, 0});
    Show(Primitives::Cube(), material, {0, 0, 900});
    Show(Primitives::Cube(), material, {0, 2, 0}).SetEnabled(false);
    Show(Primitives::Cube(), material, {0, 3, 0}).Object().DestroyNow();
    Shoot();
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
    // Nine cubes of twelve triangles, all in the one call.
    EXPECT_EQ(Graphics::Stats().triangles, 9 * 12);
    for (int i = -4; i <= 4; ++i) EXPECT_TRUE(IsColor(At({i, 0, 0}), kPureRed)) << i;
}

TEST_F(Surfaces, ASmallBallIsDrawnWithFewerTrianglesThatLookTheSame) {
    MeshRenderer& ball = Show(Primitives::Sphere(), MakeMaterial(), kZero);
    const int full = Primitives::Sphere()->TriangleCount();
    // Radii of about 35, 17, 9 and 4 pixels.
    for (const auto& [size, fewer] : {std::pair(4.0f, false), {2.0f, true}, {1.0f, true}, {0.5f, true}}) {
        ball.Object().SetLocalScale(Vector3(size));
        ball.coarser.clear();
        // Without coarser meshes the full sphere is drawn, which serves as the reference for this
        // size.
        const Bitmap fine = Graphics::Screenshot();
        ball.coarser = Primitives::CoarserSpheres();
        Shoot();
        EXPECT_EQ(Graphics::Stats().triangles < full, fewer) << size;
        // The outline may cover one sample of four more or less at an edge, and the shading within it may differ by
        // a few levels, as the light is worked out at fewer corners.
        const auto red = [&](const Bitmap& bitmap, int x, int y) { return static_cast<int>(bitmap.At(x, y).r); };
        // A pixel is inside if it and its eight neighbours are lit in both pictures; with one
        // black among them it counts as edge.
        const auto inside = [&](int x, int y) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (std::min(red(fine, x + dx, y + dy), red(picture, x + dx, y + dy)) == 0) return false;
                }
            }
            return true;
        };
        int edgeChange = 0;
        int shadingChange = 0;
        // Leaves out the border, since inside reads one pixel further in each direction.
        for (int y = 1; y + 1 < fine.Height(); ++y) {
            for (int x = 1; x + 1 < fine.Width(); ++x) {
                const int change = std::abs(red(fine, x, y) - red(picture, x, y));
                // A reference, so the line below raises whichever maximum this pixel belongs to.
                int& most = inside(x, y) ? shadingChange : edgeChange;
                most = std::max(most, change);
            }
        }
        // One sample of four is worth 255 / 4 = 63 levels, and 2 more are allowed for rounding.
        EXPECT_LE(edgeChange, 255 / 4 + 2) << size;
        EXPECT_LE(shadingChange, 12) << size;
    }
}

TEST_F(Surfaces, AStaticBatchLooksTheSameInFewerCallsMirroredPiecesToo) {
    SceneObject& root = Scene::Create("Root", {0, 1, 0}).SetRotation(Euler(20, 30, 0));
    const MaterialPtr material = MakeMaterial();
    for (const float x : {-3.0f, -1.0f, 1.0f, 3.0f}) {
        // Sign makes the x scale -1 for the two pieces on the left. Mirroring reverses the winding
        // of their triangles, and a batch that ignored this would show their inner sides.
        SceneObject& piece = root.AddChild("Piece", {x, 0, 0}).SetLocalScale({Sign(x), 2, 1});
        // A mesh is built anew for each piece, so the pieces cannot share a call before they are
        // batched.
        piece.Add<MeshRenderer>(MeshBuilder().AddCone(0.8f, 1).Build(), material).castShadows = false;
        piece.isStatic = true;
    }
    const Bitmap before = Graphics::Screenshot();
    EXPECT_EQ(Graphics::Stats().drawCalls, 4);
    BatchStaticMeshes(root);
    Shoot();
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
    int changed = 0;
    for (size_t i = 0; i < before.Pixels().size(); ++i)
        changed += std::abs(before.Pixels()[i].r - picture.Pixels()[i].r) > 3;
    // A few pixels along the edges may differ by more than 3 levels, because the batch holds
    // corners that were already transformed.
    EXPECT_LT(changed, 20);
    // Guards against two pictures that match only because both are nearly black.
    EXPECT_GT(CountPixels([](Color32 pixel) { return pixel.r > 100; }), 1000);
}

TEST_F(Surfaces, ANewMeshReplacesTheOldAndMayHaveMoreThan65536Vertices) {
    MeshRenderer& renderer = Show(Primitives::Cube(), Flat(kPureRed), kZero);
    // Draws the old mesh once, so that leftovers of it would show after the change.
    Shoot();
    MeshBuilder builder;
    // More vertices than 16-bit indices can address. The box goes into submesh 1 and so takes the
    // second material, which is added below.
    builder.At({-3, 0, 0}).AddSphere(1, 400).InSubmesh(1).At({3, 0, 0}).AddBox(kOne);
    renderer.SetMesh(builder.Build());
    renderer.materials.push_back(Flat(kPureGreen));
    ASSERT_GT(renderer.GetMesh()->vertices.size(), 70000u);
    Shoot();
    EXPECT_TRUE(IsColor(At({-3, 0, 0}), kPureRed));
    // The old cube stood here and must be gone.
    EXPECT_TRUE(IsColor(At(kZero), kBlack));
    EXPECT_TRUE(IsColor(At({3, 0, 0}), kPureGreen));
}

TEST_F(Surfaces, ABrokenShaderOrAMissingTextureIsAFatalErrorThatNamesIt) {
    // Returns the message of a fatal error, or empty text if none came. Searching empty text finds
    // nothing, so an action that wrongly succeeds fails the check too.
    const auto failureOf = [](const Action& action) {
        try {
            action();
        } catch (const FatalError& error) {
            return error.message;
        }
        return std::string();
    };
    // Compiling a shader needs a context, and none has been made by drawing yet.
    Window::EnsureContext();
    gl::ShaderSource source = gl::ShaderSource::Load("flat");
    source.fragment += "nonsense";
    EXPECT_NE(failureOf([&] { gl::Program{source}; }).find("shaders/flat.frag does not compile"), std::string::npos);

    // Naming an absent file raises no error here; it comes to light when the texture is first
    // drawn.
    Show(Primitives::Quad(), MakeMaterial({.texture = Texture::FromSvgAsset("absent.svg", 8, 8)}), kZero);
    EXPECT_NE(failureOf([&] { Shoot(); }).find("absent.svg"), std::string::npos);
}

TEST(SampleScene, RunsWithoutGlUntilTheEngineDraws) {
    TestEngine test;
    BuildSampleScene();
    test.RunFor(1);
    // A second of play must not have needed graphics at all.
    EXPECT_FALSE(Window::HasContext());

    test.engine.drawing = true;
    test.RunFrames(2);
    // The lower bound shows that the scene was really drawn; the limit on calls holds only while
    // repeated things keep sharing them.
    EXPECT_GT(Graphics::Stats().triangles, 30000);
    EXPECT_LE(Graphics::Stats().drawCalls, 45);
}

}  // namespace
}  // namespace orb
