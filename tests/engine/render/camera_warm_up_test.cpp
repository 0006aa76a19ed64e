/*
 * Tests preparing a camera in pieces ahead of its first render, both by direct calls and through
 * the component that does so behind a cover. The fixture counts how often the sign's picture is
 * painted and how often the warm-up reports its end; tests flip the covered flag and let time pass
 * to see when work starts, stops or is given up.
 */
#include "engine/render/camera_warm_up.h"

#include "engine/platform/window.h"
#include "engine/render/render_texture.h"
#include "engine/render/stage.h"

namespace orb {
namespace {

/// A disabled camera that draws into a texture, and sees a quad with a picture that is painted when first needed.
class WarmUp : public Stage {
protected:
    WarmUp() {
        const auto paint = [this] {
            ++paintings;
            return Bitmap(8, 8, ToColor32(kPureBlue));
        };
        sign = std::make_shared<Texture>(8, 8, paint, kSpriteTexture);
        Show(Primitives::Quad(), MakeMaterial({.texture = sign, .lit = false}), kZero, {4, 4, 1});
        capture.CopyFrom(camera);
        capture.SetEnabled(false);
        capture.targetTexture = std::make_shared<RenderTexture>(40, 40);
    }

    Color Middle() {
        picture = capture.targetTexture->ReadPixels();
        return At(20, 20);
    }

    // The constructor body already uses this camera; that works because member initialisers run
    // before the body, wherever they are declared.
    SceneCamera& capture = Scene::Create("Capture").Add<SceneCamera>();
    CameraWarmUp& StartWarmUp() {
        Window::EnsureContext();  // The warm-up never makes one.
        auto& warmUp = Scene::Create("WarmUp").Add<CameraWarmUp>();
        warmUp.camera = capture;
        // Reads the flag afresh at each call, so a test can raise or drop the cover while the
        // warm-up runs.
        warmUp.covered = [this] { return covered; };
        // Also counts a warm-up that gave up, so ends alone does not tell success; IsDone does.
        warmUp.onDone.Subscribe(this, [this] { ++ends; });
        return warmUp;
    }

    std::shared_ptr<Texture> sign;
    int paintings = 0;
    bool covered = false;
    int ends = 0;
};

TEST_F(WarmUp, APreparedCameraHasItsPicturesReadyAndDrawsAsAnUnpreparedOneWould) {
    // The bound of 20 turns a preparation that never finishes into a failed check instead of an
    // endless loop.
    int pieces = 0;
    while (capture.Prepare() && pieces < 20) ++pieces;
    EXPECT_LT(pieces, 20);
    EXPECT_GE(pieces, 2) << "the painting and the upload are pieces of their own";
    EXPECT_EQ(paintings, 1);
    EXPECT_FALSE(sign->AwaitsUpload());

    capture.Render();
    EXPECT_TRUE(IsColor(Middle(), kPureBlue));
    // Rendering must use the prepared picture, so the count stays at one.
    EXPECT_EQ(paintings, 1);
}

TEST_F(WarmUp, ItWorksOnlyUnderCoverAndEndsWhenTheCoverGoes) {
    const CameraWarmUp& warmUp = StartWarmUp();
    // Half a second without a cover is still within the warm-up's patience; the 1.5 seconds in the
    // next test are not.
    RunFor(0.5);
    EXPECT_EQ(paintings, 0);
    covered = true;
    RunFor(1);
    EXPECT_EQ(paintings, 1);
    EXPECT_TRUE(warmUp.IsDone());
    EXPECT_EQ(ends, 0) << "it keeps what it made while the cover lasts";
    covered = false;
    RunFrames(2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(warmUp.IsEnabled());
}

TEST_F(WarmUp, ItGivesUpOnACoverThatComesTooLate) {
    const CameraWarmUp& warmUp = StartWarmUp();
    RunFor(1.5);
    EXPECT_EQ(ends, 1);
    covered = true;
    // Even under the late cover nothing may be painted, since the warm-up has already ended.
    RunFor(1);
    EXPECT_EQ(paintings, 0);
    EXPECT_FALSE(warmUp.IsDone());
}

}  // namespace
}  // namespace orb
