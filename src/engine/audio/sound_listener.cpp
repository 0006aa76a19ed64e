/*
 * Registers itself with SoundSystem when enabled, replacing the listener before it.
 */
#include "engine/audio/sound_listener.h"

#include "engine/audio/sound_system.h"
#include "engine/scene/engine.h"

namespace orb {

void SoundListener::OnEnable() {
    Engine::Get<SoundSystem>().listener_ = this;
}

}  // namespace orb
