#pragma once

#include "engine/core/ref.h"
#include "engine/ui/sprite.h"

namespace orb {

class Image;
class SceneObject;

/// The part of `GameUI` that works the two switches of the settings.
struct SettingsView {
    Ref<SceneObject> musicon, musicoff;
    Ref<SceneObject> soundon, soundoff;
    Ref<Image> imgMusic, imgSound;
    Sprite spOn, spOff;

    void Load_settings() const;
    void BTN_Music() const;
    void BTN_Sound() const;
};

}  // namespace orb
