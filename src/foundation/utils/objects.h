#pragma once

#include "engine/scene/layers.h"

namespace orb {
class SceneObject;
}

namespace orb::Utils {

bool IsInLayerMask(const SceneObject& object, LayerBits mask);
/// Stops at any object that is on the layer already, without looking under it. Null is allowed.
void ChangeLayerRecursive(SceneObject* targetObject, int newLayer);

}  // namespace orb::Utils
