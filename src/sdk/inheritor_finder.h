#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace orb {

/// Knows the classes that have been registered as implementing an interface, in the order of their registration.
class InterfaceInheritorFinder {
public:
    template <class T>
    struct Inheritor {
        const std::type_info* type;
        std::unique_ptr<T> (*create)();  ///< Null for a class that cannot be made without arguments.
    };

    /// A class that is registered again keeps its place.
    template <class T, std::derived_from<T>... Classes>
    static void Register() {
        (Add<T, Classes>(), ...);
    }

    template <class T>
    static std::vector<Inheritor<T>> FindAllInheritorsOf() {
        return inheritors<T>;
    }

    /// One whose constructor throws is warned of and left out.
    template <class T>
    static std::vector<std::unique_ptr<T>> CreateInstancesOfAllInheritors() {
        std::vector<std::unique_ptr<T>> instances;
        for (const auto& [type, create] : FindAllInheritorsOf<T>()) {
            try {
                if (create) instances.push_back(create());
            } catch (const std::exception& error) {
                Log::Warning("Could not create instance of {}: {}", TypeName(*type), error.what());
            }
        }
        return instances;
    }

private:
    template <class T, class Class>
    static void Add() {
        if (std::ranges::any_of(inheritors<T>, [](const auto& known) { return *known.type == typeid(Class); })) return;
        Inheritor<T> added{&typeid(Class), nullptr};
        if constexpr (std::default_initializable<Class>) {
            added.create = []() -> std::unique_ptr<T> { return std::make_unique<Class>(); };
        }
        inheritors<T>.push_back(added);
    }

    template <class T>
    static inline std::vector<Inheritor<T>> inheritors;
};

}  // namespace orb
