#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/scene/component.h"

namespace orb {

namespace detail {
/// Whether a component of the first type was found not to be of the second.
bool IsKnownNot(const std::type_info& type, const std::type_info& wanted);
void NoteNot(const std::type_info& type, const std::type_info& wanted);
}  // namespace detail

/// The component as a T, or null; what the lookups of `SceneObject` ask of each component.
///
/// Most of them are asked in vain, many times a frame (a layout asks every child for its components), and a
/// dynamic_cast that fails walks the component's whole class hierarchy. So a final T is known by its type alone, and
/// for any other T the types that are not a T are remembered.
template <class T>
T* ComponentCast(Component* component) {
    const std::type_info& type = typeid(*component);
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
        return type == typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
        if (detail::IsKnownNot(type, typeid(T))) return nullptr;
        T* match = dynamic_cast<T*>(component);
        if (!match) detail::NoteNot(type, typeid(T));
        return match;
    }
}

}  // namespace orb
