#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace orb {

class Image;
class SceneCamera;

/// A backdrop for menus: a small, blurred capture of the play camera. Its object belongs on a canvas.
class BlurredScreen final : public Component {
public:
    Ref<SceneCamera> sourceCamera;  ///< The play camera when empty.
    Ref<Image> target;              ///< Made on the first frame: the backdrop, over the whole screen.
    float screenScale = 0.1f;
    TextureFilter filterMode = TextureFilter::Bilinear;
    int anisoLevel = 2;
    bool run = false;  ///< Set it to run the effect in the next frame.
    bool targetActive = false;
    bool blurType1 = true;  ///< Samples the rows above and below.
    bool blurType2 = true;  ///< These three sample the diagonal neighbours 1, 2 and 3 pixels away.
    bool blurType3 = true;
    bool blurType4 = true;
    bool blurTypeSingle = false;  ///< `Blur` in place of all those.

    static void Show();
    static void Hide();

    Bitmap GetBlurredSnap();
    /// Each pixel becomes the mean of its diagonal neighbours `blurSize` away. One that has none stays.
    static Bitmap Blur(const Bitmap& image, int blurSize);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Run();
    TextureOptions Options() const { return {.filter = filterMode, .anisotropy = anisoLevel}; }
    Bitmap Capture();
    void BlurInPlace(Bitmap& image) const;

    Ref<SceneCamera> captureCamera;
};

}  // namespace orb
