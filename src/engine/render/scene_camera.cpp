/*
 * Maps points between the world, the viewport and the screen, and hands drawing to the pipeline.
 * The view matrices and the point conversions all take their frustum from HalfExtentAt, so what is
 * drawn and what is computed agree. Pose comes from the object and aspect from the target's size,
 * both read afresh on each call. Enabling joins the list that Main searches.
 */
#include "engine/render/scene_camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/screen.h"
#include "engine/render/gl/pipeline.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace orb {

Ref<SceneCamera> SceneCamera::Main() {
    SceneCamera* main = nullptr;
    for (const auto& [serial, camera] : EnabledEntry<SceneCamera>::All()) {
        // The strict comparison lets the first one listed win among cameras of equal depth.
        if (!camera->targetTexture && (!main || camera->depth < main->depth)) main = camera;
    }
    return main;
}

void SceneCamera::CopyFrom(const SceneCamera& other) {
    // Assigns the settings base alone, so this camera keeps its own place in the enabled list. The
    // target texture becomes shared by both.
    CameraSettings::operator=(other);
    Object().SetPosition(other.Object().Position());
    Object().SetRotation(other.Object().Rotation());
}

Vector2 SceneCamera::PixelSize() const {
    return targetTexture ? Vector2(targetTexture->Width(), targetTexture->Height()) : Screen::Size();
}

View SceneCamera::GetView() const {
    const Vector3 eye = Object().Position();
    const Quaternion rotation = Object().Rotation();
    const Vector2 half = HalfExtentAt(nearClip);
    const Matrix4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                            : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    // Moves the eye to the origin first and then undoes the rotation; the other order would turn
    // the world about the wrong point.
    const Matrix4 worldToView = Compose(kZero, Inverse(rotation)) * Compose(-eye);
    return {eye,         rotation * kRight, rotation * kUp,           rotation * kForward,
            PixelSize(), projection,        projection * worldToView, keepVisible};
}

Vector3 SceneCamera::WorldToScreenPoint(const Vector3& point) const {
    return WorldToViewportPoint(point) * Vector3(PixelSize(), 1);
}

Vector3 SceneCamera::WorldToViewportPoint(const Vector3& point) const {
    const Vector3 local = Inverse(Object().Rotation()) * (point - Object().Position());
    // In perspective the extent at distance 0 is 0, and the division below would have no result.
    if (!orthographic && local.z == 0) return kZero;
    // Dividing by the half extent gives -1 to 1 across the picture, which is then moved to 0 to 1.
    // Behind a perspective camera the extent is negative, so x and y come out mirrored; check z
    // before using them.
    return {Vector2(local) / HalfExtentAt(local.z) * 0.5f + 0.5f, local.z};
}

bool SceneCamera::Sees(const Vector3& point) const {
    const Vector3 viewport = WorldToViewportPoint(point);
    const bool isInDepth = viewport.z >= nearClip && viewport.z <= farClip;
    return isInDepth && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

Vector3 SceneCamera::ScreenToWorldPoint(const Vector3& point) const {
    return ViewportToWorldPoint(point / Vector3(PixelSize(), 1));
}

Vector3 SceneCamera::ViewportToWorldPoint(const Vector3& point) const {
    // Undoes WorldToViewportPoint: 0 to 1 becomes -1 to 1, scaled by the half extent at the depth
    // in z.
    const Vector3 local((Vector2(point) * 2.0f - 1.0f) * HalfExtentAt(point.z), point.z);
    return Object().Position() + Object().Rotation() * local;
}

Ray SceneCamera::ScreenPointToRay(Vector2 point) const {
    const Vector3 origin = ScreenToWorldPoint({point, nearClip});
    // Taking the same pixel at both planes suits both projections: the rays spread in perspective
    // and run parallel when orthographic.
    return {origin, Normalized(ScreenToWorldPoint({point, farClip}) - origin)};
}

bool SceneCamera::Prepare() const {
    return gl::Pipeline::Get().PrepareCamera(*this);
}

void SceneCamera::Render() const {
    gl::Pipeline::Get().DrawToTexture(*this, {});
}

void SceneCamera::RenderWithShader(const ReplacementShader& shader, std::string_view tag) const {
    gl::Pipeline::Get().DrawToTexture(*this, {&shader, tag});
}

void SceneCamera::OnEnable() {
    entry_.Join(*this);
    Engine::Get<Graphics>();
}

Vector2 SceneCamera::HalfExtentAt(float distance) const {
    // At 60 degrees and distance 10 the half height is 10 * tan(30°), about 5.77; a 1920 by 1080
    // target makes the half width about 10.26. Orthographic extents ignore the distance.
    const float height = orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView) / 2);
    const Vector2 size = PixelSize();
    return {height * size.x / size.y, height};
}

}  // namespace orb
