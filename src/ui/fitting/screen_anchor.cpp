/*
 * Places a world object by a point on the screen, when asked to and in each edit frame. The
 * object's extent is first measured in screen units, then alignment and offset give a screen
 * point, and a ray through that point is cut with the object's plane. The measuring comes first
 * because sprite-unit offsets are multiples of its result.
 */
#include "ui/fitting/screen_anchor.h"

#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/scene_object.h"

namespace orb {

void ScreenAnchor::OnFrame() {
    if (doUpdate || firstUpdate) Place();
}

void ScreenAnchor::Place() {
    // Without a camera the request stays pending and is tried again in the next frame.
    if (!camera) return;
    // The last placement left the collider disabled, and it is needed for measuring.
    if (referenceCollider) referenceCollider->SetEnabled(true);
    projPlane.point = (referenceCollider ? referenceCollider->Object() : Object()).Position();
    UpdateScreenSize();
    UpdatePosition();
    doUpdate = firstUpdate = false;
    if (referenceCollider) referenceCollider->SetEnabled(false);
}

Bounds ScreenAnchor::MeasuredBounds() const {
    if (referenceCollider) return referenceCollider->WorldBounds();
    const auto* sprite = Object().Get<MeshRenderer>();
    // With no mesh the size is zero, so offsets in sprite units have no effect.
    return sprite ? sprite->GetBounds() : Bounds{Object().Position(), kZero};
}

void ScreenAnchor::UpdateScreenSize() {
    const Bounds bounds = MeasuredBounds();
    const auto span = [&](const Vector3& axis) {
        return ScreenDistance(bounds.center - axis * bounds.Extents(), bounds.center + axis * bounds.Extents());
    };
    spriteScreenWidth = span(kRight);
    spriteScreenHeight = span(kUp);
}

void ScreenAnchor::UpdatePosition() {
    Object().SetPosition(GetSpritePosition(H_align, H_units, H_offset, V_align, V_units, V_offset));
}

Vector3 ScreenAnchor::GetSpritePosition(HAlign h_align, OffsetUnits h_units, float h_offset, VAlign v_align,
                                        OffsetUnits v_units, float v_offset) const {
    // The enum values 0, 1 and 2 become 0, 0.5 and 1, so their order matters. Right-aligned with
    // an offset of -0.1 screen units, a screen 1000 wide gives 1000 - 100 = 900.
    const Vector2 place = Vector2(static_cast<int>(h_align), static_cast<int>(v_align)) / 2.0f;
    const Vector2 unit{h_units == OffsetUnits::ScreenUnits ? Screen::Size().x : spriteScreenWidth,
                       v_units == OffsetUnits::ScreenUnits ? Screen::Size().y : spriteScreenHeight};
    return OnPlane(Screen::Size() * place + unit * Vector2(h_offset, v_offset));
}

float ScreenAnchor::ScreenDistance(const Vector3& from, const Vector3& to) const {
    return distance(Vector2(camera->WorldToScreenPoint(from)), Vector2(camera->WorldToScreenPoint(to)));
}

Vector3 ScreenAnchor::OnPlane(Vector2 screenPoint) const {
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    // A ray that misses the plane yields its own starting point.
    return ray.PointAt(projPlane.Intersect(ray).value_or(0));
}

}  // namespace orb
