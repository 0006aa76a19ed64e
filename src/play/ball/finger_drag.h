#pragma once

#include <optional>

#include "engine/core/math.h"

namespace orb {

/// Follows one finger, and tells how far it has moved since it was last asked.
class FingerDrag {
public:
    bool HasBegun() const { return touchBegan; }

    void Begin(const Vector3& position) {
        touchBegan = true;
        prevTouchPosition = position;
        currentTouchPosition.reset();
    }
    void MoveTo(const Vector3& position) { currentTouchPosition = position; }
    /// The last stretch still counts.
    void End(const Vector3& position) {
        MoveTo(position);
        touchBegan = false;
    }
    /// It does not.
    void Drop() { *this = {}; }

    /// In screen pixels.
    Vector3 TakeMovement() {
        if (!currentTouchPosition) return kZero;
        const Vector3 movement = *currentTouchPosition - prevTouchPosition;
        prevTouchPosition = *currentTouchPosition;
        currentTouchPosition.reset();
        return movement;
    }

private:
    bool touchBegan = false;
    Vector3 prevTouchPosition;
    std::optional<Vector3> currentTouchPosition;
};

}  // namespace orb
