#pragma once

#include <utility>

#include "engine/scene/scene_object.h"
#include "sdk/service_locator.h"

namespace orb {

/// Gives the container on its object a wider role, once: when it is created, or sooner if a look-up needs it.
class Bootstrapper : public Component {
public:
    void OnCreate() override { BootstrapOnDemand(); }

    /// Added when the object lacks one.
    ServiceLocator& Container() { return Object().GetOrAdd<ServiceLocator>(); }
    void BootstrapOnDemand() {
        if (!std::exchange(hasBeenBootstrapped, true)) Bootstrap();
    }

private:
    virtual void Bootstrap() = 0;

    bool hasBeenBootstrapped = false;
};

class ServiceLocatorGlobal final : public Bootstrapper {
public:
    bool keepAcrossScenes = true;

private:
    void Bootstrap() override { Container().ConfigureAsGlobal(keepAcrossScenes); }
};

class ServiceLocatorScene final : public Bootstrapper {
    void Bootstrap() override { Container().ConfigureForScene(); }
};

}  // namespace orb
