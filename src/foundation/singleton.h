#pragma once

#include <string_view>

#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace orb {

/// The base of a component T of which the game wants one, reached through `T::Instance()`.
template <class T>
class Singleton : public Component {
public:
    /// Written before the class's name on the object that `Instance` makes. A T may give its own.
    static constexpr std::string_view kNamespace{};

    /// The T of an active object. When there is none it is made, on an object that outlives scene loads.
    static T& Instance() {
        if (!instance) instance = Scene::Find<T>();
        if (!instance) {
            SceneObject& object = Scene::Create(std::string(T::kNamespace) + TypeName(typeid(T)) + " (Singleton)");
            object.KeepAcrossScenes();
            instance = object.Add<T>();
        }
        return *instance;
    }

private:
    static inline Ref<T> instance;
};

/// A singleton that also allows no second: a later copy destroys its whole object as it is created.
template <class T>
class SingletonSceneBehaviour : public Component {
public:
    bool keepAcrossScenes = true;

    /// The first T that was created, else the T of an active object, else a new one.
    static T& Instance() {
        if (!instance) {
            T* found = Scene::Find<T>();
            SingletonSceneBehaviour& chosen = found ? *found : Scene::Create(TypeName(typeid(T))).template Add<T>();
            chosen.BecomeInstance();
        }
        return *instance;
    }
    /// Asks without making one.
    static bool IsInstanceExisting() { return static_cast<bool>(instance); }

    /// An override calls this first, and has more to do only if it still `IsAlive`.
    void OnCreate() override {
        if (!instance) BecomeInstance();
        if (instance.Get() != this) Object().DestroyNow();
    }

private:
    void BecomeInstance() {
        instance = static_cast<T*>(this);
        if (keepAcrossScenes) Object().KeepAcrossScenes();
    }

    static inline Ref<T> instance;
};

}  // namespace orb
