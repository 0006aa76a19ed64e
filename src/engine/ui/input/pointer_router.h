#pragma once

#include "engine/ui/input/pointer.h"

namespace orb {

/// Turns the pointer's state into presses, clicks and drags. Only the first finger works controls, so two buttons
/// can never be pressed at once.
class PointerRouter {
public:
    bool enabled = true;

    void Update();
    /// Ends the press and the drag under way, without a click.
    void CancelAll();

private:
    void Land();
    void Move();
    void Lift();
    void EndPress();

    PointerEvent event_;
    Ref<SceneObject> pressTarget_;
    Ref<SceneObject> dragTarget_;
    bool isDragging_ = false;
};

}  // namespace orb
