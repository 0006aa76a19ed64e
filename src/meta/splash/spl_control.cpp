/*
 * Shows the app version, then fills the loading bar and loads the play scene once the bar is full.
 * OnFirstFrame only prepares the screen; the fill waits for a call to LoadScene.
 */
#include "meta/splash/spl_control.h"

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "meta/game_manager.h"
#include "meta/service_calls.h"

namespace orb {
namespace {

constexpr float kQuickFill = 1;
constexpr float kFallbackFill = 4;

// A negative configured time stands for the fallback: -1 gives 4 seconds, while 0 or 2.5 is used
// as it is.
float FillSeconds() {
    if (!GameManager::Instance->loadRemoveConfigSuccess) return kQuickFill;
    Log::Info("load remote config success");
    if (Remote().startapp_enable == 0) return kQuickFill;
    Log::Info("startapp_enable true");
    return Remote().time_load_startapp < 0 ? kFallbackFill : Remote().time_load_startapp;
}

}  // namespace

void SPl_Control::OnFirstFrame() {
    Screen::SetKeepAwake(true);
    txtverrsion->text = "Version " + Device::AppVersion();
}

void SPl_Control::LoadScene() {
    tween::Fill(*img_bar, 1, FillSeconds()).OnComplete([this] {
        // Set before the load, so that what runs during it already sees the flag.
        showAdsOpen = true;
        GameManager::Instance->LoadScene("GamePlay");
    });
}

}  // namespace orb
