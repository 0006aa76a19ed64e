#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace orb {

/// The running components that use one per-frame hook, in the order in which they joined. Private to the scene module.
class PhaseList {
public:
    PhaseList(int phase, void (Component::*hook)()) : phase_(phase), hook_(hook) {}

    /// Does nothing for a component that does not override the hook.
    void Add(Component& component);
    void Remove(Component& component);
    /// Components may come and go meanwhile; one that joins waits for the next run.
    void Run();

private:
    void CloseGaps();

    int phase_;
    void (Component::*hook_)();
    std::vector<Component*> members_;
    bool hasGaps_ = false;
};

}  // namespace orb
