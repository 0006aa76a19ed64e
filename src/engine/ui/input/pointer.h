#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace orb {

class Canvas;
class SceneObject;

/// A finger, or the mouse, on a canvas. Positions are screen pixels.
struct PointerEvent {
    Vector2 position;
    Vector2 pressPosition;
    Ref<Canvas> canvas;

    /// Where the pointer is, in the own space of an object of that canvas.
    Vector2 PositionIn(const SceneObject& object) const;
};

/// Mix this into a component to hear of presses. A press goes to the nearest object that has an enabled handler,
/// from what was hit upwards; that object's own rect can be hit too, whether it draws anything or not.
class PressHandler {
public:
    /// While false it swallows presses without hearing of them.
    virtual bool CanBePressed() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press is over: the finger lifted, or a drag or the system took it away.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After that, when the finger lifted on the object that it had pressed.
    virtual void OnClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// The same for drags. A drag begins once the finger has moved a little, and ends any press without a click.
class DragHandler {
public:
    /// A finger has landed. True uses the touch up, so that it presses nothing.
    virtual bool OnGrab(const PointerEvent&) { return false; }
    virtual void OnDragBegin(const PointerEvent&) {}
    /// In every frame of the drag.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    /// The mouse wheel turned over it; positive is away from the user.
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

/// The pointer, as all canvases together see it.
class UiInput {
public:
    /// While off, no control hears of the pointer, and presses under way end without a click.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    /// Whether anything of a canvas takes the pointer at that point of the screen.
    static bool IsOverUi(Vector2 screenPoint) { return ObjectAt(screenPoint) != nullptr; }
    /// The foremost object that does, or null.
    static SceneObject* ObjectAt(Vector2 screenPoint);
};

}  // namespace orb
