#pragma once

#include <vector>

#include "engine/ui/canvas_walk.h"

namespace orb {

/// What the pointer meets at one point, and who would hear of it.
struct PointerHit {
    Canvas* canvas = nullptr;
    SceneObject* object = nullptr;
    SceneObject* pressTarget = nullptr;
    SceneObject* dragTarget = nullptr;
};

/// Everything that takes the pointer at this moment. Make one, ask it, and drop it.
class HitMap {
public:
    struct Layer {
        Canvas* canvas;
        std::vector<CanvasNode> areas;  ///< In drawing order.
    };

    HitMap();

    PointerHit At(Vector2 screenPoint) const;
    /// Front to back.
    const std::vector<Layer>& Layers() const { return layers_; }

private:
    std::vector<Layer> layers_;
};

}  // namespace orb
