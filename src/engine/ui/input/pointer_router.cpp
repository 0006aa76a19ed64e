/*
 * Each frame's pointer state is turned into hook calls on the objects found under the pointer.
 * Landing picks a press target and a drag target from one hit test, moving may trade the press for
 * a drag, and lifting decides about the click. Both targets and the event persist between frames,
 * and the targets are dropped before their closing hooks run. New touches, lifts and cancellations
 * all end through the same path, so a press that was begun is closed before the next one starts.
 */
#include "engine/ui/input/pointer_router.h"

#include <utility>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input/hit_map.h"

namespace orb {
namespace {

/// How far a finger may wander and still be tapping, as a share of the screen's shorter side.
constexpr float kDragThreshold = 0.02f;

/// Calls a hook on the enabled handlers of an object, if that still exists.
template <class Handler, class Hook>
void Tell(Ref<SceneObject> object, const Hook& hook) {
    if (!object) return;
    object->Notify([&](Component& component) {
        // A handler is mixed into a component and is no base of it, so only a dynamic cast gets
        // from one to the other.
        if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.IsEnabled()) hook(*handler);
    });
}

}  // namespace

void PointerRouter::Update() {
    const PointerState pointer = Input::PointerForControls();
    // The position is stored before any early return, so hooks that end a press or drag below
    // already see the newest point.
    const bool hasMoved = std::exchange(event_.position, pointer.position) != pointer.position;
    if (!enabled || pointer.canceled) return CancelAll();

    // A touch that lands and lifts within one frame goes through Land and then Lift, so a quick
    // tap still gets down, up and click.
    if (pointer.pressed) {
        Land();
    } else if (pointer.held || (pointer.released && hasMoved)) {
        // A lift that brings no movement is not a pause: counted as one, it would take the speed out of a flick.
        Move();
    }
    if (pointer.released) Lift();
    if (const float notches = Input::MouseWheel(); notches != 0) {
        const PointerHit hit = HitMap().At(Input::MousePosition());
        Tell<DragHandler>(hit.dragTarget, [&](DragHandler& handler) { handler.OnWheel(notches); });
    }
}

// Members are cleared before the hooks run, so a hook that leads back here finds nothing left to
// end. A drag target whose drag never began gets no OnDragEnd.
void PointerRouter::CancelAll() {
    EndPress();
    const Ref<SceneObject> dragged = std::exchange(dragTarget_, nullptr);
    if (std::exchange(isDragging_, false)) {
        Tell<DragHandler>(dragged, [&](DragHandler& handler) { handler.OnDragEnd(event_); });
    }
}

void PointerRouter::Land() {
    CancelAll();
    const PointerHit hit = HitMap().At(event_.position);
    event_.pressPosition = event_.position;
    event_.canvas = hit.canvas;
    pressTarget_ = hit.pressTarget;
    dragTarget_ = hit.dragTarget;

    // The grab is asked before OnPointerDown. Clearing the press target here means that no down,
    // up or click follows, while the drag target stays.
    Tell<DragHandler>(dragTarget_, [&](DragHandler& handler) {
        if (handler.OnGrab(event_)) pressTarget_ = nullptr;
    });
    Tell<PressHandler>(pressTarget_, [&](PressHandler& handler) { handler.OnPointerDown(event_); });
}

void PointerRouter::Move() {
    if (!dragTarget_) return;
    if (!dragTarget_->IsActiveInHierarchy() || !event_.canvas) return CancelAll();
    if (!isDragging_) {
        // On a 1080 x 1920 screen this is 0.02 * 1080 = 21.6 pixels, measured from where the
        // finger landed.
        const float threshold = kDragThreshold * std::min(Screen::Width(), Screen::Height());
        if (distance(event_.position, event_.pressPosition) < threshold) return;
        // Set before the hooks, so that a CancelAll from one of them still sends OnDragEnd. The
        // press ends before OnDragBegin, and the same frame goes on to the first OnDrag.
        isDragging_ = true;
        EndPress();
        Tell<DragHandler>(dragTarget_, [&](DragHandler& handler) { handler.OnDragBegin(event_); });
    }
    Tell<DragHandler>(dragTarget_, [&](DragHandler& handler) { handler.OnDrag(event_); });
}

void PointerRouter::Lift() {
    // The target is copied and the hit test made before CancelAll, which clears the target and
    // runs hooks that may change the scene. After a drag has begun the press target is null, so no
    // click follows.
    const Ref<SceneObject> pressed = pressTarget_;
    const bool isClick = pressed && HitMap().At(event_.position).pressTarget == pressed.Get();
    CancelAll();
    if (isClick) Tell<PressHandler>(pressed, [&](PressHandler& handler) { handler.OnClick(event_); });
}

void PointerRouter::EndPress() {
    Tell<PressHandler>(std::exchange(pressTarget_, nullptr),
                       [&](PressHandler& handler) { handler.OnPointerUp(event_); });
}

}  // namespace orb
