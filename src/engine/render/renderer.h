#pragma once

#include <vector>

#include "engine/render/enabled_list.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace orb {

class RenderQueue;
class SceneCamera;

/// A component that shows something. Disable it to hide that. Cameras pick by the layer of its object.
class Renderer : public Component {
public:
    /// One for each submesh. They may be shared with other objects: to change one for this object alone, go through
    /// `OwnMaterial`.
    std::vector<MaterialPtr> materials;
    bool castShadows = true;
    bool receiveShadows = true;
    /// Among see-through things, a higher order is painted later, whatever its distance.
    int sortingOrder = 0;
    /// Left out of the pictures of an eye that is nearer than this to its bounds, so that a camera that passes close
    /// by or through it never sees it from inside. It still casts its shadow.
    float clearance = 0;

    /// The material of a slot, copied first if anything else holds it. Throws when the slot is empty.
    Material& OwnMaterial(size_t slot = 0);

    void OnEnable() override { entry_.Join(*this); }
    void OnDisable() override { entry_.Leave(); }

    virtual bool IsSeenBy(const SceneCamera& viewer) const;
    /// Adds what it shows to the picture that a camera is about to draw.
    virtual void Submit(RenderQueue& queue) = 0;

private:
    EnabledEntry<Renderer> entry_;
};

}  // namespace orb
