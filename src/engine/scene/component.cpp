/*
 * Turns what a component asks for into calls on the current World and its scheduler, which know it
 * by its handle.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace orb {

void Component::SetEnabled(bool enabled) {
    // Before it is attached there is no object, so only the flag changes; Attach settles it later.
    if (std::exchange(enabled_, enabled) != enabled && object_) World::Current().Settle({this});
}

void Component::Destroy() {
    if (object_->IsEditing()) return DestroyNow();
    World::Current().DestroyLater(*this);
}

void Component::DestroyNow() {
    World::Current().DestroyNow(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (dying_ || !object_->IsActiveInHierarchy()) return {};
    // Set before Start, which runs the routine up to its first wait: a StopRoutines call from in
    // there must find the flag set.
    hasRoutines_ = true;
    return World::Current().scheduler.Start(GetHandle(), std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(hasRoutines_, false)) World::Current().scheduler.StopRoutines(GetHandle());
}

DelayedCall Component::Schedule(double delay, double period, Action action) {
    return World::Current().scheduler.Call(GetHandle(), delay, period, std::move(action));
}

void Component::StopDelayedCalls() {
    World::Current().scheduler.StopCalls(GetHandle());
}

}  // namespace orb
