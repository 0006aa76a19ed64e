/*
 * Calls one hook on its members in joining order. Each component holds its own index here, so that
 * leaving takes no search.
 */
#include "engine/scene/phase_list.h"

#include "engine/scene/world.h"

namespace orb {

void PhaseList::Add(Component& component) {
    if (!component.phases_[phase_] || component.phaseSlots_[phase_] >= 0) return;
    component.phaseSlots_[phase_] = static_cast<int>(members_.size());
    members_.push_back(&component);
}

void PhaseList::Remove(Component& component) {
    const int slot = std::exchange(component.phaseSlots_[phase_], -1);
    if (slot < 0) return;
    // Erasing here would shift the members under a loop in Run and make later slots wrong.
    members_[slot] = nullptr;
    hasGaps_ = true;
}

void PhaseList::Run() {
    if (hasGaps_) CloseGaps();
    for (size_t i = 0, count = members_.size(); i < count; ++i) {
        if (members_[i]) World::RunHook(*members_[i], hook_);
    }
}

void PhaseList::CloseGaps() {
    std::erase(members_, nullptr);
    // With A, null, B, the slot of B goes from 2 to 1.
    for (size_t i = 0; i < members_.size(); ++i) members_[i]->phaseSlots_[phase_] = static_cast<int>(i);
    hasGaps_ = false;
}

}  // namespace orb
