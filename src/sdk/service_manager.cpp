/*
 * Stores services in a flat list and finds them by type with a scan from the front, passing over
 * entries whose object has gone. Such entries stay in the list until the next accepted
 * registration sweeps them out.
 */
#include "sdk/service_manager.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace orb {

std::vector<Tracked*> ServiceManager::RegisteredServices() const {
    std::vector<Tracked*> living;
    for (const Entry& entry : services) {
        if (entry.owner) living.push_back(entry.owner.Get());
    }
    return living;
}

void ServiceManager::Add(const Entry& entry) {
    // Find ignores dead entries, so a type can be registered again once its former object is gone.
    if (Find(*entry.type)) {
        Log::Error("ServiceManager.Register: Service of type {} already registered", TypeName(*entry.type));
        return;
    }
    std::erase_if(services, [](const Entry& old) { return !old.owner; });
    services.push_back(entry);
}

void* ServiceManager::Find(const std::type_info& type) const {
    for (const Entry& entry : services) {
        // The pointer was converted to T* before it lost its type, so the cast back in TryGet is
        // valid only for exactly the same T, never for a base or derived type.
        if (entry.owner && *entry.type == type) return entry.service;
    }
    return nullptr;
}

void ServiceManager::ThrowNotRegistered(const std::type_info& type) {
    throw std::invalid_argument("ServiceManager.Get: Service of type " + TypeName(type) + " not registered");
}

}  // namespace orb
