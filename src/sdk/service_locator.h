#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "sdk/service_manager.h"

namespace orb {

/// A container of services. A look-up walks outward from it: the containers on its object's ancestors, the scene's
/// container, the global one.
class ServiceLocator final : public Component {
public:
    static constexpr std::string_view k_globalServiceLocatorName = "ServiceLocator [Global]";

    /// Found or made on demand.
    static ServiceLocator& Global();
    /// The same without making one, so that it is safe to ask while the scene is being torn down.
    static ServiceLocator* FindGlobal();
    /// The scene's container unless that is `component` itself, else the global one.
    static ServiceLocator& ForSceneOf(const Component& component);
    /// The nearest container on the component's object or above it, else the scene's.
    static ServiceLocator& For(const Component& component);

    template <class T, class Service>
    ServiceLocator& Register(Service& service) {
        services.Register<T>(service);
        return *this;
    }

    /// Null when no container on the way out has a T.
    template <class T>
    T* TryGet() {
        if (T* own = services.TryGet<T>()) return own;
        ServiceLocator* next = TryGetNextInHierarchy();
        return next ? next->TryGet<T>() : nullptr;
    }

    /// Throws `std::invalid_argument` when there is none.
    template <class T>
    T& Get() {
        return Require<T>("Could not resolve type '", "'.");
    }
    /// The same for a chain of look-ups.
    template <class T>
    ServiceLocator& Get(T*& service) {
        service = &Require<T>("ServiceLocator.Get: Service of type ", " not registered");
        return *this;
    }

    void ConfigureAsGlobal(bool keepAcrossScenes);
    void ConfigureForScene();

private:
    template <class T>
    T& Require(std::string_view before, std::string_view after) {
        T* service = TryGet<T>();
        if (!service) ThrowUnresolved(before, typeid(T), after);
        return *service;
    }
    [[noreturn]] static void ThrowUnresolved(std::string_view before, const std::type_info& type,
                                             std::string_view after);
    ServiceLocator* TryGetNextInHierarchy();

    static inline Ref<ServiceLocator> global;
    static inline Ref<ServiceLocator> sceneContainer;
    ServiceManager services;
};

}  // namespace orb
