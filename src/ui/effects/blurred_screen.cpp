/*
 * Keeps a backdrop image that is switched on and off by name, and makes small blurred captures of
 * the play camera. Show and Hide look the component up and change it at once, while OnFrame serves
 * requests made through the run flag and applies targetActive to the image. GetBlurredSnap
 * captures through a camera of its own, blurs on the CPU in one of two ways and returns the bitmap
 * to its caller.
 */
#include "ui/effects/blurred_screen.h"

#include "engine/platform/screen.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_camera.h"
#include "engine/ui/image.h"
#include "play/camera/orbit_camera.h"
#include "play/named_instance.h"

namespace orb {
namespace {

constexpr const char* kName = "BlurredScreen";

/// The mean colour of those chosen neighbours of a pixel that lie inside the picture.
class Neighbours {
public:
    Neighbours(const Bitmap& image, int x, int y) : image(image), x(x), y(y) {}

    Neighbours& Diagonal(int distance) {
        for (const int dy : {-distance, distance}) {
            for (const int dx : {-distance, distance}) Take(dx, dy);
        }
        return *this;
    }

    // Takes six samples, as the nearest diagonals come along. With blurType2 on as well those four
    // count twice, so all four types together give a pixel well inside the picture 18 samples.
    Neighbours& AboveAndBelow() {
        Take(0, -1);
        Take(0, 1);
        return Diagonal(1);
    }

    /// The pixel's own colour when there are none.
    Color32 Mean() const {
        // Dividing by the number of samples really taken keeps pixels at the edge from turning
        // darker.
        return count == 0 ? image.At(x, y) : ToColor32((sum * (1.0f / static_cast<float>(count))).WithAlpha(1));
    }

private:
    void Take(int dx, int dy) {
        if (!image.Contains(x + dx, y + dy)) return;
        sum = sum + ToColor(image.At(x + dx, y + dy));
        ++count;
    }

    // A reference, not a copy, so pixels that BlurInPlace has already written are seen here.
    const Bitmap& image;
    int x;
    int y;
    Color sum = kClear;
    int count = 0;
};

}  // namespace

void BlurredScreen::OnFirstFrame() {
    Object().name = kName;
    target = Object().Add<Image>();
    target->SetEnabled(false);
    target->Transform().Stretch();
    captureCamera = Object().AddChild("Capture Camera").Add<SceneCamera>();
    captureCamera->SetEnabled(false);
}

void BlurredScreen::OnFrame() {
    if (std::exchange(run, false)) Run();
    target->SetEnabled(targetActive);
}

void BlurredScreen::Show() {
    if (auto* instance = NamedInstance<BlurredScreen>(kName)) instance->Run();
}

void BlurredScreen::Hide() {
    if (auto* instance = NamedInstance<BlurredScreen>(kName)) {
        // Both are needed: with the flag still set, OnFrame would enable the image again.
        instance->targetActive = false;
        instance->target->SetEnabled(false);
    }
}

void BlurredScreen::Run() {
    if (!sourceCamera && OrbitCamera::GetInstance()) sourceCamera = OrbitCamera::GetInstance()->camera;
    if (!sourceCamera) return;
    Object().SetPosition({0.5f, 0.5f, 0}).SetLocalScale(kZero);
    target->SetEnabled(false);
    Object().SetActive(true);
    targetActive = true;  // the target shows from the next frame
}

// Needs the capture camera from OnFirstFrame and a source camera, which Run fills in if it is
// empty.
Bitmap BlurredScreen::GetBlurredSnap() {
    Bitmap image = Capture();
    if (blurTypeSingle) return Blur(image, 1);
    BlurInPlace(image);
    return image;
}

Bitmap BlurredScreen::Capture() {
    // A 1920 by 1080 screen at a scale of 0.1 gives 192 by 108. The lower limit of 1 prevents an
    // empty texture.
    const glm::ivec2 size = glm::max(glm::roundEven(Screen::Size() * screenScale), 1.0f);
    const auto texture = std::make_shared<RenderTexture>(size.x, size.y, Options());
    captureCamera->CopyFrom(*sourceCamera);
    captureCamera->targetTexture = texture;
    captureCamera->Render();
    // Lets go of the texture, which the camera would otherwise keep alive.
    captureCamera->targetTexture = nullptr;
    return texture->ReadPixels();
}

// Later pixels see what has been written, which smears further than the samples reach. A lighter pass runs down
// from the top at the same time.
void BlurredScreen::BlurInPlace(Bitmap& image) const {
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            Neighbours around(image, x, y);
            if (blurType1) around.AboveAndBelow();
            if (blurType2) around.Diagonal(1);
            if (blurType3) around.Diagonal(2);
            if (blurType4) around.Diagonal(3);
            image.At(x, y) = around.Mean();

            // For a height of 10, y = 1 writes row 9 and y = 9 writes row 1. At y = 0 this is one
            // past the last row, hence the test for y > 0.
            const int mirrored = image.Height() - y;
            if (blurType1 && y > 0) image.At(x, mirrored) = Neighbours(image, x, mirrored).Diagonal(1).Mean();
        }
    }
}

// Reads one bitmap and writes another, so no pixel sees a neighbour that is already blurred.
Bitmap BlurredScreen::Blur(const Bitmap& image, int blurSize) {
    Bitmap blurred(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) blurred.At(x, y) = Neighbours(image, x, y).Diagonal(blurSize).Mean();
    }
    return blurred;
}

}  // namespace orb
