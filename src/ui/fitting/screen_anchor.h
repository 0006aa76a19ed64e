#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace orb {

class BoxCollider;
class SceneCamera;

/// Moves an object of the world, within its plane across z, to a place on the screen.
class ScreenAnchor final : public Component {
public:
    enum class HAlign { left, center, right };
    enum class VAlign { bottom, center, top };
    /// An offset counts in sizes of the screen, or of the object as it is seen.
    enum class OffsetUnits { ScreenUnits, SpriteUnits };

    Ref<SceneCamera> camera;
    HAlign H_align = HAlign::left;
    float H_offset = 0;
    OffsetUnits H_units = OffsetUnits::ScreenUnits;
    VAlign V_align = VAlign::bottom;
    float V_offset = 0;
    OffsetUnits V_units = OffsetUnits::ScreenUnits;
    Ref<BoxCollider> referenceCollider;  ///< Measured in place of the object's mesh, and then disabled.
    bool doUpdate = true;                ///< Place it again in the next frame.

    Vector3 GetSpritePosition(HAlign h_align, OffsetUnits h_units, float h_offset, VAlign v_align, OffsetUnits v_units,
                              float v_offset) const;
    float WorldToScreenSize(float size) const { return ScreenDistance(kZero, kRight * size); }
    float ScreenToWorldSize(float size) const { return distance(OnPlane({0, 0}), OnPlane({size, 0})); }

    void OnFrame() override;
    void OnEditFrame() override { Place(); }

private:
    void Place();
    Bounds MeasuredBounds() const;
    void UpdateScreenSize();
    void UpdatePosition();
    float ScreenDistance(const Vector3& from, const Vector3& to) const;
    Vector3 OnPlane(Vector2 screenPoint) const;

    Plane projPlane{-kForward, kZero};
    float spriteScreenWidth = 0;
    float spriteScreenHeight = 0;
    bool firstUpdate = true;
};

}  // namespace orb
