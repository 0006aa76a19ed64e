/*
 * Shows either the sky list or the road list, and returns both to their selected items whenever
 * the shop is enabled.
 */
#include "meta/popups/shops/shop_theme.h"

#include "foundation/sound/audio.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/shops/shelf.h"
#include "meta/service_calls.h"

namespace orb {

void Shop_Theme::OnEnable() {
    LoadData();
    GameUI::Instance().ViewCamShop(TypeViewCameraShop::Theme);
}

void Shop_Theme::LoadData() {
    objlistTheme->Reset();
    objlistRoad->Reset();
}

void Shop_Theme::BTn_Tab(int id) {
    Audio::PlaySoundButton();
    objlistTheme->Object().SetActive(id == kThemeTab);
    objlistRoad->Object().SetActive(id == kRoadTab);
    // Another id hides both lists and reports nothing.
    if (id == kThemeTab || id == kRoadTab) ReportClick(id == kThemeTab ? "skybox" : "road", "shop_theme");
}

}  // namespace orb
