#pragma once

#include "engine/scene/scene.h"

namespace orb {

/// The T on the scene object of that name, searched for only while none is known. Null when there is none.
template <class T>
T* NamedInstance(std::string_view objectName) {
    static Ref<T> instance;
    if (!instance) {
        if (const SceneObject* object = Scene::Find(objectName)) instance = object->Get<T>();
    }
    return instance.Get();
}

}  // namespace orb
