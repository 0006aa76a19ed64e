#pragma once

#include "engine/core/curve.h"
#include "engine/ui/graphic.h"

namespace orb {

/// Bends the graphics of its object, such as a title, along a curve.
class CurveEffect final : public MeshModifier {
public:
    /// What the curve spans: that which is painted, or the whole rect.
    enum class CurveMode { TextArea, FullRect };

    CurveMode mode = CurveMode::TextArea;
    Curve curve{{0, 0, 0, 2}, {1, 0, -2, 0}};  ///< An arch, 0.5 high.
    float strength = 1;

    void ModifyMesh(const Rect& rect, UiMesh& mesh) const override;
};

}  // namespace orb
