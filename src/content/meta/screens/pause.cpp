/*
 * Builds the pause popup, with switches for music and sound and a button to resume. The taps go to
 * GameUI, which also gets the card.
 */
#include "content/meta/screens/screens.h"
#include "foundation/sound/audio.h"
#include "meta/widgets/screen_helpers.h"

namespace orb {

using namespace kit;

void BuildPause(const ScreenContext& context) {
    GameUI& ui = context.ui;
    const auto card = Popup(context.popups, "PausePanel", "Paused");
    MakeScreen(card);
    card.Add<PanelPause>();
    ui.pn_Pause = card;

    // Makes one labelled row. The captures by reference are fine as the lambda is used up within
    // this function.
    const auto addSwitch = [&](const char* name, const Sprite& sprite, auto isOn, auto flip) {
        Toggle(SettingRow(card, sprite, name), name).At(Right).Showing(isOn).Bind(ui, flip);
    };
    addSwitch("Music", icon::kMusicOn, Audio::isEnabledMusic, &GameUI::BTN_Music);
    addSwitch("Sound", icon::kSoundOn, Audio::isEnabledSound, &GameUI::BTN_Sound);
    MainButton(card, "Resume").WithIcon(icon::kPlay).Bind(ui, &GameUI::BTN_BackPause);
}

}  // namespace orb
