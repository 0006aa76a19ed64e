/*
 * Static access to the current World: its table of scenes, the request for the next one, and the
 * tree under openTop. Creating and searching both start from Top, so they follow whichever scene
 * is open.
 */
#include "engine/scene/scene.h"

#include <stdexcept>

#include "engine/scene/world.h"

namespace orb {
namespace {

SceneObject* FindUnder(const SceneObject& parent, std::string_view name) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        SceneObject& child = parent.Child(i);
        // An inactive child hides everything below it.
        if (!child.IsActive()) continue;
        if (child.name == name) return &child;
        // Goes down before it goes on to the next sibling, so a deep match under the first child
        // wins over the second child itself.
        if (SceneObject* found = FindUnder(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void Scene::Register(std::string name, Action build) {
    World::Current().scenes[std::move(name)] = std::move(build);
}

bool Scene::IsRegistered(std::string_view name) {
    return World::Current().scenes.contains(name);
}

void Scene::Load(std::string_view name) {
    if (!IsRegistered(name)) throw std::invalid_argument("There is no scene named '" + std::string(name) + "'");
    // Only noted here; a later call in the same frame replaces it.
    World::Current().requestedScene = name;
}

const std::string& Scene::Name() {
    return World::Current().sceneName;
}

SceneObject& Scene::Create(std::string name, const Vector3& position) {
    return Top().AddChild(std::move(name), position);
}

void Scene::Build(const Action& build) {
    World::Current().Build(build);
}

SceneObject* Scene::Find(std::string_view name) {
    return FindUnder(Top(), name);
}

std::vector<SceneObject*> Scene::Objects(Search search) {
    std::vector<SceneObject*> objects = Top().Tree(search);
    // Tree lists the top itself first, so there is always one to erase.
    objects.erase(objects.begin());
    return objects;
}

SceneObject& Scene::Top() {
    return *World::Current().openTop;
}

}  // namespace orb
