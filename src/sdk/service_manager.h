#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.h"

namespace orb {

/// Maps a type, as a rule an interface, to the one object registered under it. An entry ends with its object.
class ServiceManager {
public:
    /// The first registration of a type stays; a second is logged as an error.
    template <class T, class Service>
    ServiceManager& Register(Service& service) {
        static_assert(std::is_convertible_v<Service*, T*>, "Type of service does not match type of service interface");
        Add({&typeid(T), static_cast<T*>(&service), Ref<Tracked>(service)});
        return *this;
    }

    /// Null when there is none.
    template <class T>
    T* TryGet() const {
        return static_cast<T*>(Find(typeid(T)));
    }

    /// Throws `std::invalid_argument` when there is none.
    template <class T>
    T& Get() const {
        T* service = TryGet<T>();
        if (!service) ThrowNotRegistered(typeid(T));
        return *service;
    }

    /// In the order of their registration.
    std::vector<Tracked*> RegisteredServices() const;

private:
    struct Entry {
        const std::type_info* type;
        void* service;
        Ref<Tracked> owner;
    };

    void Add(const Entry& entry);
    void* Find(const std::type_info& type) const;
    [[noreturn]] static void ThrowNotRegistered(const std::type_info& type);

    std::vector<Entry> services;
};

}  // namespace orb
