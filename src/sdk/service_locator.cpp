/*
 * Finds the container that should answer a look-up and links containers into a chain that ends at
 * the global one. The global and the scene container are kept in static references shared by all
 * locators. They are filled on demand from bootstrapper components found in the scene, and for the
 * global one a new object is made when none is found.
 */
#include "sdk/service_locator.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"
#include "sdk/bootstrapper.h"

namespace orb {

ServiceLocator& ServiceLocator::Global() {
    // The call matters for its effect as well as its answer, since FindGlobal may fill `global`.
    // The dereference below relies on one of the two paths having done so.
    if (!FindGlobal()) {
        Scene::Create(std::string(k_globalServiceLocatorName)).Add<ServiceLocatorGlobal>().BootstrapOnDemand();
    }
    return *global;
}

ServiceLocator* ServiceLocator::FindGlobal() {
    if (global) return global.Get();
    if (auto* bootstrapper = Scene::Find<ServiceLocatorGlobal>()) {
        bootstrapper->BootstrapOnDemand();
        // One that was refused while another container was global takes over now.
        if (!global) bootstrapper->Container().ConfigureAsGlobal(bootstrapper->keepAcrossScenes);
    }
    return global.Get();
}

ServiceLocator& ServiceLocator::ForSceneOf(const Component& component) {
    // A scene container that asks about itself is sent on to the global one. Given itself back, it
    // would be its own next step and the look-up would never end.
    if (sceneContainer) return sceneContainer.Get() == &component ? Global() : *sceneContainer;
    // The search covers root objects alone, and the first one with a bootstrapper wins.
    for (SceneObject* root : Scene::Roots()) {
        auto* bootstrapper = root->Get<ServiceLocatorScene>();
        if (!bootstrapper) continue;
        bootstrapper->BootstrapOnDemand();
        // Set before the call below, so that the second pass is answered by the first line and the
        // recursion goes one level deep.
        sceneContainer = bootstrapper->Container();
        return ForSceneOf(component);
    }
    return Global();
}

ServiceLocator& ServiceLocator::For(const Component& component) {
    auto* nearest = component.Object().GetInParents<ServiceLocator>();
    return nearest ? *nearest : ForSceneOf(component);
}

// The first living container to claim the role keeps it; a later claim is logged and changes
// nothing.
void ServiceLocator::ConfigureAsGlobal(bool keepAcrossScenes) {
    if (global.Get() == this) {
        Log::Warning("ServiceLocator.ConfigureAsGlobal: Already configured as global");
    } else if (global) {
        Log::Error("ServiceLocator.ConfigureAsGlobal: Another ServiceLocator is already configured as global");
    } else {
        global = this;
        if (keepAcrossScenes) Object().KeepAcrossScenes();
    }
}

void ServiceLocator::ConfigureForScene() {
    if (sceneContainer) {
        Log::Error("ServiceLocator.ConfigureForScene: Another ServiceLocator is already configured for this scene");
    } else {
        sceneContainer = this;
    }
}

void ServiceLocator::ThrowUnresolved(std::string_view before, const std::type_info& type, std::string_view after) {
    throw std::invalid_argument(fmt::format("{}{}{}", before, TypeName(type), after));
}

ServiceLocator* ServiceLocator::TryGetNextInHierarchy() {
    // Null here is what ends the recursion in TryGet.
    if (global.Get() == this) return nullptr;
    // Going straight out keeps a scene container that lies under another container from leading in a circle.
    if (sceneContainer.Get() == this) return &Global();
    // The search starts at the parent because GetInParents also looks at the object it is called
    // on, and would find this container again.
    SceneObject* parent = Object().Parent();
    ServiceLocator* above = parent ? parent->GetInParents<ServiceLocator>() : nullptr;
    return above ? above : &ForSceneOf(*this);
}

}  // namespace orb
