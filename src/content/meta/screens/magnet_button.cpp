/*
 * Builds the magnet button at the bottom left of the HUD and hands its parts to the controller
 * that answers its taps.
 */
#include "content/meta/screens/screens.h"
#include "meta/popups/game_play_screen_controller.h"

namespace orb {

using namespace kit;

void BuildMagnetButton(const ScreenContext& context) {
    // The controller is on the HUD node and not on the button, so it stays active when the button
    // is hidden.
    auto& controller = context.hud.Add<GamePlayScreenController>();
    const auto button = MenuButton(context.hud, "Magnet", icon::kMagnet).At(BottomLeft, {34, 70});
    button.Bind(controller, &GamePlayScreenController::BTN_Nitro).WithSound();
    button.icon.Size(112).CenteredOn(Center, {0, 22});
    SetType(*button.label, type::kLabel);
    controller.btn_nitro = button;
    controller.txt_magnet = button.label;
    // Both badges share one spot, so they would overlap if shown together.
    controller.iconAds = Icon(button, icon::kAd, 76).CenteredOn(TopRight, {-14, -28});
    controller.objtickkettbtn = Icon(button, icon::kTicket, 88).CenteredOn(TopRight, {-14, -28});
}

}  // namespace orb
