#pragma once

#include "engine/scene/scene_object.h"

namespace orb {

/// A recipe for a tree of objects.
struct Template {
    std::string name;                              ///< Given to the root of each instance.
    std::function<void(SceneObject& root)> build;  ///< Fills an empty root.

    /// The whole tree is built and wired before any of its creation hooks runs.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// The same at a pose in the world, which the creation hooks already see.
    SceneObject& Instantiate(const Vector3& position, const Quaternion& rotation, SceneObject* parent = nullptr) const;
};

}  // namespace orb
