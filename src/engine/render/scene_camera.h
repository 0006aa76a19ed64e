#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/render/enabled_list.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace orb {

class RenderTexture;
struct ReplacementShader;

enum class CameraClear {
    Sky,
    SolidColor,
    DepthOnly,  ///< Draws over what the cameras of lower depth have drawn.
};

struct CameraSettings {
    float fieldOfView = 60;  ///< Degrees from the bottom of the picture to its top.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height that is seen.
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;                           ///< Cameras draw from the lowest depth to the highest.
    LayerBits cullingMask = LayerBits::All();  ///< The layers that it sees.
    CameraClear clear = CameraClear::Sky;
    Color backgroundColor = kBlack;
    bool shadows = true;
    std::shared_ptr<RenderTexture> targetTexture;  ///< None is the screen.
    /// What must stay in sight: where something nearer hides it, a ghost of it is drawn over that.
    std::optional<Sphere> keepVisible;
};

/// Looks along its object's z axis, and draws every frame while it is enabled. Only drawing needs GL.
class SceneCamera final : public Component, public CameraSettings {
public:
    explicit SceneCamera(const CameraSettings& settings = {}) : CameraSettings(settings) {}

    /// The enabled camera of the lowest depth that draws to the screen, if there is one.
    static Ref<SceneCamera> Main();

    /// Takes over another camera's settings and pose.
    void CopyFrom(const SceneCamera& other);

    /// The size of its target.
    Vector2 PixelSize() const;
    View GetView() const;

    /// Screen points are in pixels and viewport points run from 0 to 1, both from the bottom-left corner. Their z is
    /// the distance ahead of the camera, negative behind it.
    Vector3 WorldToScreenPoint(const Vector3& point) const;
    Vector3 WorldToViewportPoint(const Vector3& point) const;
    Vector3 ScreenToWorldPoint(const Vector3& point) const;
    Vector3 ViewportToWorldPoint(const Vector3& point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;
    /// Whether a point lies in what it sees, between its near and far planes and within the picture's edges.
    bool Sees(const Vector3& point) const;
    /// How far the corners of the near plane are from the eye: a solid thing kept that far away never cuts into the
    /// picture.
    float NearPlaneReach() const { return length(Vector3(HalfExtentAt(nearClip), nearClip)); }

    /// Does the next piece of what its first picture would otherwise do at once, even while it is disabled: paints and
    /// uploads the textures of what it sees, uploads the meshes, and last draws a tiny picture, which makes the driver
    /// compile its shaders. False after that, when a call keeps what it draws into made. It sees only enabled
    /// renderers.
    bool Prepare() const;
    /// Draws into `targetTexture` now, even while disabled. Throws when it has none.
    void Render() const;
    /// The same, but only the meshes and sprites for which `shader` has a stand-in by `tag`, and with that.
    void RenderWithShader(const ReplacementShader& shader, std::string_view tag) const;

    void OnEnable() override;
    void OnDisable() override { entry_.Leave(); }

private:
    /// Half the width and height that it sees at a distance.
    Vector2 HalfExtentAt(float distance) const;

    EnabledEntry<SceneCamera> entry_;
};

}  // namespace orb
