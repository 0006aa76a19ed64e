/*
 * Lifts each vertex by the curve's value at its share of the width, from 0 at the left to 1 at the
 * right.
 */
#include "ui/fitting/curve_effect.h"

#include <algorithm>

#include "engine/ui/ui_mesh.h"

namespace orb {

void CurveEffect::ModifyMesh(const Rect& rect, UiMesh& mesh) const {
    // minmax needs at least one vertex.
    if (mesh.IsEmpty()) return;
    const auto [first, last] = std::ranges::minmax(mesh.Vertices(), {}, [](const UiVertex& v) { return v.position.x; });
    const float left = mode == CurveMode::FullRect ? rect.min.x : first.position.x;
    const float right = mode == CurveMode::FullRect ? rect.Max().x : last.position.x;
    // Without any width the division below would be by zero.
    if (right <= left) return;
    for (UiVertex& vertex : mesh.Vertices()) {
        vertex.position.y += curve.Evaluate((vertex.position.x - left) / (right - left)) * strength;
    }
}

}  // namespace orb
