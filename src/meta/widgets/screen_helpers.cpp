/*
 * Small screen widgets that act when they are created, enabled or clicked. Showing an object is
 * what sets off the OnEnable of AnimPopup and Active_obj.
 */
#include "meta/widgets/screen_helpers.h"

#include "engine/anim/animator.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "foundation/sound/audio.h"
#include "meta/game_manager.h"
#include "meta/service_calls.h"
#include "services/service_settings.h"

namespace orb {

void Replay(Animator& animation) {
    // Asked first, so that what watches the piece coming into view sees it playing.
    animation.Play();
    animation.Object().SetActive(true);
}

void PanelPause::ShowPopup() {
    Audio::PlaySoundButton();
    Object().SetActive(true);
}

void PanelPause::ClosePopup() {
    // Sets the scale to 1 whatever it was before; ShowPopup does not itself stop time.
    Time::SetScale(1);
    Audio::PlaySoundButton();
    Object().SetActive(false);
}

void PopupSetting::OnClickPolicyButton() {
    OpenPrivacyNotice();
}

void UI_Snow::OnCreate() {
    ui_now->SetActive(Remote().ui_snow == 1);
}

void AnimPopup::OnEnable() {
    Anim->Play();
}

void Active_obj::OnEnable() {
    // Read at each enabling, so a changed bonus shows the next time the text appears.
    if (iscoin) txt->text = std::to_string(PlayerData().coin_bonus);
}

}  // namespace orb
