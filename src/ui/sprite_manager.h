#pragma once

#include <array>

#include "economy/economy_settings.h"
#include "engine/ui/sprite.h"
#include "play/named_instance.h"

namespace orb {

/// The sprites that the arena layer swaps in to show a state.
class SpriteManager final : public Component {
public:
    static SpriteManager* GetInstance() { return NamedInstance<SpriteManager>("SpriteManager"); }
    /// For code that runs only after the loader has made it.
    static const SpriteManager& Sprites() { return *Ref<SpriteManager>(GetInstance()); }

    Sprite spriteSoundOn, spriteSoundOff, spriteMusicOn, spriteMusicOff;
    Sprite spriteArenaLocked, spriteArenaUnlocked;
    /// A level's cell: in a locked arena, not yet reached, playable, and with all its points.
    Sprite spriteLevelLocked, spriteLevelUnplayable, spriteLevelPlayed, spriteLevelFreePlay;
    Sprite spritePointsLocked;
    std::array<Sprite, EconomySettings::maxPointsForLevel + 1> spritePoints;  ///< By the number of points.
    Sprite spriteIconPoint, spriteIconLife, spriteIconWildcard;
    Sprite spriteGiftEnabled, spriteGiftDisabled;
};

}  // namespace orb
