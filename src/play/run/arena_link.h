#pragma once

#include "engine/scene/component.h"

namespace orb {

/// What a run knows of the arena layer, which fills this in. All else passes through `Game`'s events.
struct ArenaLink {
    /// While there is one, a respawn stops at `WillRespawnEvent` until it is continued.
    static inline Ref<Component> shell;
    /// While there is one, a fall leads to no respawn until one is asked for.
    static inline Ref<Component> economy;
    /// A control has caught the finger, which then does not steer.
    static inline bool touchCatched = false;
};

}  // namespace orb
