/*
 * Builds the settings popup, whose switches, close button and version text all lead to GameUI;
 * only the privacy policy has a component of its own. The UI also keeps each switch's parts and
 * the two switch sprites, so it can redraw them after a change.
 */
#include "content/meta/screens/screens.h"
#include "engine/platform/device.h"
#include "meta/widgets/screen_helpers.h"

namespace orb {

using namespace kit;

void BuildSettings(const ScreenContext& context) {
    GameUI& ui = context.ui;
    const auto card = Popup(context.popups, "SettingsPanel", "Settings");
    // The same action as the close button's, so that both ways out run Back_setting.
    MakeScreen(card, [&ui] { ui.Back_setting(); });
    card.CloseButton().Bind(ui, &GameUI::Back_setting);
    ui.pn_Settings = card;
    ui.spOn = skin::Switch(true);
    ui.spOff = skin::Switch(false);

    const auto music =
        Toggle(SettingRow(card, icon::kMusicOn, "Music"), "Music").At(Right).Bind(ui, &GameUI::BTN_Music);
    ui.imgMusic = music;
    ui.musicon = music.on;
    ui.musicoff = music.off;

    const auto sound =
        Toggle(SettingRow(card, icon::kSoundOn, "Sound"), "Sound").At(Right).Bind(ui, &GameUI::BTN_Sound);
    ui.imgSound = sound;
    ui.soundon = sound.on;
    ui.soundoff = sound.off;

    const auto policy = SecondaryButton(card, "Privacy policy").Size(560, 132).WithSound();
    policy.Bind(card.Add<PopupSetting>(), &PopupSetting::OnClickPolicyButton);

    const auto version = Label(card, "Version " + Device::AppVersion(), type::kNote).Named("Version");
    // A text has to be a raycast target for taps to reach it; without this ShowDebug could not be
    // called from here.
    version->raycastTarget = true;
    Tappable(version).Bind(ui, &GameUI::ShowDebug);
}

}  // namespace orb
