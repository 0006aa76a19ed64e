/*
 * Describes a small scene that draws a result card into a texture. A camera of its own sees one
 * layer, on which the canvas of the card is put, so the game's other layers stay out of the
 * picture. The texts are created empty, and the ShareScreenshot component holds what has to be
 * filled in before the card is drawn.
 */
#include "content/arena/screens/pieces.h"
#include "content/arena/screens/screens.h"
#include "economy/share_screenshot.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_camera.h"
#include "engine/ui/canvas.h"

namespace orb {

using namespace kit;

namespace {

// Used for both the camera's culling mask and the canvas; if the two differed, the camera would
// not see the card.
constexpr int kCardLayer = 31;

Node CardCanvas(SceneObject& root, ShareScreenshot& card) {
    const auto picture = std::make_shared<RenderTexture>(ShareScreenshot::width, ShareScreenshot::height);
    // The camera comes first, because the canvas below is set up with card.cam.
    card.cam = root.AddChild("Camera").Add<SceneCamera>(CameraSettings{.cullingMask = LayerBits::Of({kCardLayer}),
                                                                       .clear = CameraClear::SolidColor,
                                                                       .shadows = false,
                                                                       .targetTexture = picture});
    SceneObject& canvas = root.AddChild("Card").SetLayer(kCardLayer);
    Canvas::AddTo(canvas, {.mode = CanvasMode::Camera, .fit = CanvasFit::Pixels, .worldCamera = card.cam});
    return canvas;
}

// The separators are fixed labels, and the three fields hold the digits between them: the texts 1,
// 23 and 45 read as 1:23.45.
void BuildTime(ShareScreenshot& card, Node parent) {
    const Node row = AsRow(Plate(parent), 4, Padding::Symmetric(44, 6)).At({0, -60});
    const Type digits = type::kNumber.Sized(110);
    card.levelTimeText[0] = Label(row, "", digits);
    Label(row, ":", digits);
    card.levelTimeText[1] = Label(row, "", digits);
    Label(row, ".", digits);
    card.levelTimeText[2] = Label(row, "", digits);
}

void BuildShareCard(SceneObject& root) {
    auto& card = root.Add<ShareScreenshot>();
    const Node canvas = CardCanvas(root, card);
    Backdrop(canvas);
    Logo(canvas, 400).At(Top, {0, -14});

    const Node level = Row(canvas, 18).At({0, 64});
    Label(level, "Level", type::kHeading);
    card.levelNumberText = Label(level, "", type::kHeading);
    BuildTime(card, canvas);
    card.pointsImage = StarRow(Box(canvas).At({0, -210}), 112);
    card.newRecordImage = Tag(canvas, "NEW RECORD!", tone::kPink).Size(290, 76).At({320, 34}).Turned(-12);
}

}  // namespace

// Nothing is built here; the template carries the builder, which runs on the root it is given.
Template ShareCardTemplate() {
    return {"ScreenshotRenderer", BuildShareCard};
}

}  // namespace orb
