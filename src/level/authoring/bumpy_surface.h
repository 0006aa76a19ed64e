#pragma once

#include <optional>

#include "engine/scene/template.h"

namespace orb {

/// On a floor block: in an edit scene, covers its top with bumps on a hexagonal grid.
class BumpySurface final : public Component {
public:
    Template bumpTemplate;  ///< Its pole is its z axis. Without one nothing is built.
    float bumpSize = 1;
    float bumpHeight = 0;  ///< Of a bump's middle, above the top.
    float bumpDistace = 1;
    Vector3 scaleFactor = kOne;  ///< From the block's scale to its size.

    /// The bumps stay as they are from now on.
    void FreezeBumps() { freeze = true; }
    void Refresh(bool forced);

    void OnEditFrame() override { Refresh(false); }
    /// Removes the bumps, as switching it off in an editor should. The next refresh brings them back.
    void ClearBumpPool();

private:
    struct Layout {
        Vector3 surface;
        float size, height, distance;

        bool Fits() const { return surface.x >= size && surface.z >= size && distance > 0; }
        std::vector<Vector3> Places() const;
        bool operator==(const Layout&) const = default;
    };

    void SetBumpsParent();
    void SetBumps(const std::vector<Vector3>& places);
    SceneObject& CreateBump();

    bool freeze = false;
    std::optional<Layout> built;
    std::vector<Ref<SceneObject>> bumps;
    Ref<SceneObject> bumpsParent;
};

}  // namespace orb
