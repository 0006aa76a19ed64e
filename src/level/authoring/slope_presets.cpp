/*
 * Edits a slope's angle through its handle's scale, where y is the height and z the length.
 * ApplyLocks first restores the locked sizes, then works out whichever of angle and size is left.
 */
#include "level/authoring/slope_presets.h"

namespace orb {
namespace {

constexpr int kHeight = 1;
constexpr int kLength = 2;

}  // namespace

float SlopeAngle::GetAngle() const {
    const Vector3& size = Handle().LocalScale();
    return Shape().Angle(size[kLength], size[kHeight]);
}

void SlopeAngle::SeteazaUnghiPastrezaInaltimea(float unghi) {
    SetSize(kLength, Shape().LengthFor(unghi, Handle().LocalScale()[kHeight]));
}

void SlopeAngle::SeteazaUnghiPastreazaLungimea(float unghi) {
    SetSize(kHeight, Shape().HeightFor(unghi, Handle().LocalScale()[kLength]));
}

void SlopeAngle::SetSize(int axis, float size) {
    Vector3 scale = Handle().LocalScale();
    scale[axis] = size;
    Handle().SetLocalScale(scale);
}

void SlopeLocks::ApplyLocks() {
    const auto hold = [this](bool isLocked, std::optional<float>& locked, int axis) {
        if (!isLocked) return locked.reset();
        // The size is captured when the lock is first seen and written back from then on.
        // Unlocking forgets it.
        locked = locked.value_or(Handle().LocalScale()[axis]);
        SetSize(axis, *locked);
    };
    hold(lockLenght, lockedLenght, kLength);
    hold(lockHeight, lockedHeight, kHeight);

    if (lockLenght == lockHeight) {
        angle = GetAngle();
        return;
    }
    // Near 0 the tangent divides by almost nothing in LengthFor, and near 90 it grows without
    // limit.
    angle = std::clamp(angle, 1.0f, 89.0f);
    lockHeight ? SeteazaUnghiPastrezaInaltimea(angle) : SeteazaUnghiPastreazaLungimea(angle);
}

}  // namespace orb
