#pragma once

namespace orb {

class Slotmachine;

/// The machine with its camera, hidden, and set apart from the game's world.
Slotmachine& BuildSlotMachineModel();

}  // namespace orb
