/*
 * Gives a renderer its own copy of a shared material on demand, and tests its object's layer
 * against a camera's mask.
 */
#include "engine/render/renderer.h"

#include <fmt/core.h>

#include "engine/render/scene_camera.h"
#include "engine/scene/scene_object.h"

namespace orb {

Material& Renderer::OwnMaterial(size_t slot) {
    if (slot >= materials.size() || !materials[slot]) {
        throw std::out_of_range(fmt::format("The renderer of '{}' has no material {}", Object().name, slot));
    }
    // At a use count of 1 the slot is the sole owner, so a repeated call copies nothing.
    if (materials[slot].use_count() > 1) materials[slot] = MakeMaterial(*materials[slot]);
    return *materials[slot];
}

bool Renderer::IsSeenBy(const SceneCamera& viewer) const {
    return viewer.cullingMask.Has(Object().Layer());
}

}  // namespace orb
