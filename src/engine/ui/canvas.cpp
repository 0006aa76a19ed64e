/*
 * Fits the root rect to its picture, converts points between screen and canvas, and hands a
 * painted draw list to the renderer on the same object. OnEnable wires that renderer to Paint and
 * registers the canvas with the UI system; Refresh then keeps the rect and the renderer's settings
 * up to date. The mode decides the space: a world canvas keeps its own pose and is measured
 * through a camera, while the others work in pixels.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/render/draw_list_renderer.h"
#include "engine/render/scene_camera.h"
#include "engine/ui/drawing/canvas_painter.h"
#include "engine/ui/ui_system.h"

namespace orb {
namespace {

DrawListRenderer::Mode RendererMode(CanvasMode mode) {
    using enum DrawListRenderer::Mode;
    return mode == CanvasMode::World ? World : mode == CanvasMode::Camera ? Camera : Overlay;
}

/// How many pixels of the camera's picture one unit of the object covers.
float ApparentScale(const SceneCamera& camera, const SceneObject& object) {
    // Measured along the camera's own up, so turning the canvas does not change the result. An
    // object nearer than the near plane gives 0, so a caller that divides by it must check.
    const Vector3 step = camera.Object().Up() * object.WorldScale().y;
    const Vector3 from = camera.WorldToScreenPoint(object.Position());
    if (from.z < camera.nearClip) return 0;
    return distance(Vector2(from), Vector2(camera.WorldToScreenPoint(object.Position() + step)));
}

}  // namespace

Canvas& Canvas::AddTo(SceneObject& object, const CanvasSettings& settings) {
    RectTransform::Of(object);
    auto& canvas = object.Add<Canvas>(settings);
    // Creation hooks may be held back here, so OnEnable may not have run yet; Refresh then fits
    // the rect and skips the renderer.
    canvas.Refresh();
    return canvas;
}

Canvas::Canvas(const CanvasSettings& settings)
    : CanvasSettings(settings), painter_(std::make_unique<CanvasPainter>()) {}

Canvas::~Canvas() = default;

Vector2 Canvas::PixelSize() const {
    const SceneCamera* camera = ViewingCamera();
    return camera ? camera->PixelSize() : Screen::Size();
}

float Canvas::ScaleFactor() const {
    if (mode == CanvasMode::World) return ViewingCamera() ? ApparentScale(*ViewingCamera(), Object()) : 1;
    const Vector2 ratio = PixelSize() / referenceSize;
    switch (fit) {
        // On a 1080 by 2400 picture the default reference gives ratios 1 and 1.25; the smaller, 1,
        // makes the canvas 1080 by 2400 units.
        case CanvasFit::Expand: return std::min(ratio.x, ratio.y);
        case CanvasFit::MatchWidth: return ratio.x;
        case CanvasFit::MatchHeight: return ratio.y;
        case CanvasFit::Pixels: break;
    }
    return 1;
}

Matrix4 Canvas::WorldToCanvas() const {
    return mode == CanvasMode::World ? Inverse(Object().LocalToWorld()) : Matrix4();
}

std::optional<Vector2> Canvas::ScreenToCanvas(Vector2 screenPoint) const {
    if (!IsOnScreen()) return std::nullopt;
    if (mode != CanvasMode::World) return screenPoint;
    // IsOnScreen has ruled out a world canvas without a camera, so the pointer is not null.
    const Ray ray = ViewingCamera()->ScreenPointToRay(screenPoint);
    const auto along = Plane{Object().Forward(), Object().Position()}.Intersect(ray);
    if (!along || *along < 0) return std::nullopt;
    return Vector2(Object().InverseTransformPoint(ray.PointAt(*along)));
}

std::optional<Vector2> Canvas::CanvasToScreen(Vector2 canvasPoint) const {
    if (!IsOnScreen()) return std::nullopt;
    if (mode != CanvasMode::World) return canvasPoint;
    const Vector3 point = ViewingCamera()->WorldToScreenPoint(Object().TransformPoint(Vector3(canvasPoint, 0)));
    return point.z > 0 ? std::optional(Vector2(point)) : std::nullopt;
}

void Canvas::Refresh() {
    if (mode != CanvasMode::World) FitToPicture();
    if (!renderer_) return;
    renderer_->mode = RendererMode(mode);
    renderer_->camera = worldCamera;
    renderer_->planeDistance = planeDistance;
    renderer_->sortingOrder = sortingOrder;
    renderer_->clearance = clearance;
}

void Canvas::OnEnable() {
    renderer_ = Object().GetOrAdd<DrawListRenderer>();
    renderer_->build = [this](Vector2) -> const DrawList& { return Paint(); };
    renderer_->reach = [this] {
        // Glows and badges stand out past the rect, so a margin as wide as the rect keeps them.
        const Rect rect = Transform().LocalRect();
        return Bounds{Vector3(rect.Center(), 0), Vector3(3.0f * rect.size, 0)};
    };
    renderer_->SetEnabled(true);
    UiSystem::Get().canvases.push_back(this);
    // Comes last, since it writes the settings into the renderer taken above.
    Refresh();
}

void Canvas::OnDisable() {
    if (renderer_) renderer_->SetEnabled(false);
    // A hidden screen would otherwise keep old pages of the atlas, and large pictures, alive.
    painter_->Forget();
    std::erase(UiSystem::Get().canvases, Ref(this));
}

SceneCamera* Canvas::ViewingCamera() const {
    if (mode == CanvasMode::Overlay) return nullptr;
    return mode == CanvasMode::World && !worldCamera ? SceneCamera::Main().Get() : worldCamera.Get();
}

bool Canvas::IsOnScreen() const {
    const SceneCamera* camera = ViewingCamera();
    // A camera that draws into a texture is off the screen, yet PixelSize still measures its
    // picture. Without a camera, a Camera canvas counts as on the screen and a World one does not.
    return camera ? camera->IsRunning() && !camera->targetTexture : mode != CanvasMode::World;
}

void Canvas::FitToPicture() {
    const Vector2 pixels = PixelSize();
    const float factor = ScaleFactor();
    Transform().SetSize(pixels / factor);

    SceneObject& object = Object();
    // Puts the bottom-left corner at the world origin whatever the pivot: at pivot 0.5, a width of
    // 1080 pixels gives x = 540.
    const Vector3 position(pixels * Transform().Pivot(), 0);
    const Vector3 parentScale = object.Parent() ? object.Parent()->WorldScale() : kOne;
    // Under a parent flattened on any axis, the division below would yield an infinite or
    // undefined scale.
    if (parentScale.x * parentScale.y * parentScale.z == 0) return;
    if (object.LocalScale() != factor / parentScale) object.SetLocalScale(factor / parentScale);
    if (object.Rotation() != Quaternion()) object.SetRotation({});
    if (object.Position() != position) object.SetPosition(position);
}

const DrawList& Canvas::Paint() {
    // A picture taken by hand, in the middle of a frame, must show what has changed since the last one.
    if (!Engine::Current().drawing || !IsOnScreen()) {
        // Before the layouts, as it can resize the root rect.
        Refresh();
        UiSystem::Get().UpdateLayouts();
    }
    return painter_->Paint(*this);
}

}  // namespace orb
