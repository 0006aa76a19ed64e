/*
 * Flips the music and sound settings that Audio holds, then draws both switches from them. The
 * view keeps no copy of either setting, so Load_settings must run after each change.
 */
#include "meta/menu/settings_view.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "foundation/sound/audio.h"

namespace orb {

void SettingsView::Load_settings() const {
    const auto show = [this](bool isOn, Image& image, SceneObject& on, SceneObject& off) {
        image.sprite = isOn ? spOn : spOff;
        on.SetActive(isOn);
        off.SetActive(!isOn);
    };
    show(Audio::isEnabledMusic(), *imgMusic, *musicon, *musicoff);
    show(Audio::isEnabledSound(), *imgSound, *soundon, *soundoff);
}

void SettingsView::BTN_Music() const {
    Audio::SetEnabledMusic(!Audio::isEnabledMusic());
    Audio::ToggleMusic();
    Load_settings();
    Audio::PlaySoundButton();
}

void SettingsView::BTN_Sound() const {
    Audio::SetEnabledSound(!Audio::isEnabledSound());
    Load_settings();
    // Comes after the change, so the click is requested under the new setting.
    Audio::PlaySoundButton();
}

}  // namespace orb
