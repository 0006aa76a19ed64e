/*
 * Tests an object's layer against a mask, and moves an object and its descendants to another layer
 * depth first, each parent before its children.
 */
#include "foundation/utils/objects.h"

#include "engine/scene/scene_object.h"

namespace orb::Utils {

bool IsInLayerMask(const SceneObject& object, LayerBits mask) {
    return mask.Has(object.Layer());
}

void ChangeLayerRecursive(SceneObject* targetObject, int newLayer) {
    if (!targetObject || targetObject->Layer() == newLayer) return;
    targetObject->SetLayer(newLayer);
    for (SceneObject* child : targetObject->Children()) ChangeLayerRecursive(child, newLayer);
}

}  // namespace orb::Utils
