#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"

namespace orb {

class CanvasPainter;
class DrawList;
class DrawListRenderer;
class SceneCamera;

enum class CanvasMode {
    Overlay,  ///< Over everything that the cameras draw.
    Camera,   ///< Fills what `worldCamera` draws, into a render texture too, at `planeDistance` in front of it.
    World,    ///< A flat object in the scene, of whatever size and pose it is given.
};

/// How the reference size is scaled to the screen.
enum class CanvasFit {
    Expand,       ///< As large as fits: the canvas is never smaller than the reference on either side.
    MatchWidth,   ///< The canvas is as wide as the reference.
    MatchHeight,  ///< The canvas is as high as the reference.
    Pixels,       ///< One unit is one pixel.
};

struct CanvasSettings {
    CanvasMode mode = CanvasMode::Overlay;
    Vector2 referenceSize{1080, 1920};
    CanvasFit fit = CanvasFit::Expand;
    int sortingOrder = 0;  ///< The higher is drawn later, and is hit first.
    /// For a world canvas, the camera through which it is touched; the main one when empty.
    Ref<SceneCamera> worldCamera;
    float planeDistance = 1;
    /// For a world canvas: a camera whose eye comes nearer than this to what it may hold does not show it, as it
    /// would be seen from inside or fill the picture.
    float clearance = 0;
};

/// The root of a tree of graphics. Its settings can be changed at any time.
///
/// Unless it is a world canvas, it keeps its object's pose and rect such that world units are the pixels of the
/// screen (or of its camera's picture) and local units are those of the reference size. A canvas under another
/// stands by itself, with its own order.
class Canvas final : public UiComponent, public CanvasSettings {
public:
    /// Adds one and sizes it at once, so that whatever is built under it sees its true rect.
    static Canvas& AddTo(SceneObject& object, const CanvasSettings& settings = {});

    explicit Canvas(const CanvasSettings& settings);
    ~Canvas() override;

    /// The size of the picture that it fills.
    Vector2 PixelSize() const;
    /// Pixels to the unit. For a world canvas that is as its camera sees it now.
    float ScaleFactor() const;

    /// To the space in which the canvas is drawn and hit: pixels, or a world canvas's own space.
    Matrix4 WorldToCanvas() const;
    /// Where in that space a point of the screen falls; nowhere when the canvas is not on the screen.
    std::optional<Vector2> ScreenToCanvas(Vector2 screenPoint) const;
    std::optional<Vector2> CanvasToScreen(Vector2 canvasPoint) const;

    /// Follows the screen and the settings. This happens by itself in every frame.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    SceneCamera* ViewingCamera() const;
    bool IsOnScreen() const;
    void FitToPicture();
    const DrawList& Paint();

    Ref<DrawListRenderer> renderer_;
    std::unique_ptr<CanvasPainter> painter_;
};

}  // namespace orb
