/*
 * Names the parts of the finish activator and the trampoline, hangs the trampoline's presets on
 * its handle, and passes the force setting on to the trampoline that runs in the game.
 */
#include "level/authoring/pieces/fixed_pieces.h"

#include "level/platforms/trampoline.h"
#include "play/course/level_finish_activator.h"

namespace orb {

void ControllerLevelFinishActivator::SetNames() {
    buttonBody->name = "ButtonBody";
    activator->Object().name = "ButtonActivator";
}

void ControllerTrampoline::EquipHandle(RemoteControl& handle) {
    handle.Object().Add<PresetsTrampoline>();
}

void ControllerTrampoline::SetNames() {
    trampoline->Object().name.insert(0, "Trampoline");
    for (const auto& part : trampolineParts) part->name.insert(0, "Trampoline");
}

void ControllerTrampoline::SetUpRuntime() {
    trampoline->force = force;
}

}  // namespace orb
