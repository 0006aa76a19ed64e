#pragma once

#include "engine/core/type_name.h"
#include "sdk/debugger.h"
#include "sdk/service_locator.h"

namespace orb {

/// The base of a service interface T that is found through the global container.
template <class T>
class IGlobalService {
public:
    /// For a service that may be absent; null then.
    static T* Find() {
        ServiceLocator* global = ServiceLocator::FindGlobal();
        return global ? global->TryGet<T>() : nullptr;
    }
    /// For one that should be there: its absence is also logged as an error.
    static T* Global() {
        T* service = Find();
        if (!service) Debugger::LogError(TypeName(typeid(T)) + " is null!");
        return service;
    }
    static bool Exist() { return Find() != nullptr; }

    /// `service` is a T and a `Tracked`; the registration lasts as long as it does.
    template <class Service>
    static void Register(Service& service) {
        ServiceLocator::Global().Register<T>(service);
    }

protected:
    virtual ~IGlobalService() = default;
};

}  // namespace orb
