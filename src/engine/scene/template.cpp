/*
 * Builds a tree from its recipe, under a parent or at the top of the scene, and destroys the root
 * if the recipe throws.
 */
#include "engine/scene/template.h"

#include "engine/scene/scene.h"

namespace orb {

SceneObject& Template::Instantiate(SceneObject* parent) const {
    SceneObject& root = parent ? parent->AddChild(name) : Scene::Create(name);
    Scene::Build([&] {
        try {
            build(root);
        } catch (...) {
            root.DestroyNow();  // Half a template must not come to life.
            throw;
        }
    });
    return root;
}

SceneObject& Template::Instantiate(const Vector3& position, const Quaternion& rotation, SceneObject* parent) const {
    SceneObject* root = nullptr;
    // This Build encloses the inner one, so the pose is set before held-back hooks run.
    Scene::Build([&] { root = &Instantiate(parent).SetPosition(position).SetRotation(rotation); });
    return *root;
}

}  // namespace orb
