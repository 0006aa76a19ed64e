/*
 * Converts pointer positions to an object's space, and passes the pointer switch and hit tests on
 * to the UI system and HitMap.
 */
#include "engine/ui/input/pointer.h"

#include "engine/ui/canvas.h"
#include "engine/ui/input/hit_map.h"
#include "engine/ui/ui_system.h"

namespace orb {

Vector2 PointerEvent::PositionIn(const SceneObject& object) const {
    const Vector2 point = canvas->ScreenToCanvas(position).value_or(Vector2());
    // Goes back through the object-to-canvas matrix; where that gives no point, the result is the
    // object's origin.
    return Unproject(canvas->WorldToCanvas() * object.LocalToWorld(), point).value_or(Vector2());
}

void UiInput::SetEnabled(bool enabled) {
    UiSystem::Get().pointers.enabled = enabled;
}

bool UiInput::IsEnabled() {
    return UiSystem::Get().pointers.enabled;
}

SceneObject* UiInput::ObjectAt(Vector2 screenPoint) {
    // Builds a new map, and so walks the canvases, on each call.
    return HitMap().At(screenPoint).object;
}

}  // namespace orb
