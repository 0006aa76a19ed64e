#pragma once

#include "engine/scene/scene_object.h"

namespace orb {

/// The scene being played; while an EditScene is open, making and finding objects means that one.
class Scene {
public:
    /// `build` creates the scene's objects.
    static void Register(std::string name, Action build);
    static bool IsRegistered(std::string_view name);
    /// At the start of the next frame, destroys every object that is not kept and builds the named scene.
    static void Load(std::string_view name);
    static const std::string& Name();

    /// A new object at the top of the scene.
    static SceneObject& Create(std::string name, const Vector3& position = kZero);
    /// Runs `build`, and only then the creation hooks of what it made, so that all is wired by the time they come.
    static void Build(const Action& build);

    // These walk the whole tree: keep the result rather than asking every frame.

    /// The first active object of that name, or null.
    static SceneObject* Find(std::string_view name);
    /// The first T on an active object, or null.
    template <class T>
    static T* Find(Search search = Search::Active) {
        return Top().GetInTree<T>(search);
    }
    template <class T>
    static std::vector<T*> FindAll(Search search = Search::Active) {
        return Top().GetAllInTree<T>(search);
    }
    /// Parents before children.
    static std::vector<SceneObject*> Objects(Search search = Search::Active);
    static std::vector<SceneObject*> Roots() { return Top().Children(); }

private:
    static SceneObject& Top();
};

}  // namespace orb
