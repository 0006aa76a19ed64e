/*
 * Builds a panel of level and colour tools for developers, and a "Dev" button in the menu that
 * opens it. Opening and closing merely switch the panel's object on and off.
 */
#include "content/kit/kit.h"
#include "content/meta/screen_context.h"
#include "engine/platform/device.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/hack_lv.h"

namespace orb {

using namespace kit;

void BuildDeveloperPanel(const ScreenContext& context) {
    // Outside developer mode nothing is built, neither the panel nor its menu button, so other
    // code must not count on finding them.
    if (!Device::IsDeveloperMode()) return;
    const auto card = Popup(context.popups, "DeveloperPanel", "Developer", {.frame = tone::kTeal});
    auto& panel = card.Add<Hack_LV>();
    const auto close = [&panel] { panel.Object().SetActive(false); };
    MakeScreen(card);
    card.CloseButton().Bind(panel, close);

    panel.camera = context.ui.camview;
    panel.txt = TextBox(card, "LevelNumber", "Level");
    const Node buttons = Grid(card, 2, {350, 130});
    MainButton(buttons, "Jump").Bind(panel, &Hack_LV::btn);
    SecondaryButton(buttons, "Reload").Bind(panel, &Hack_LV::Init_Map_Race);
    SecondaryButton(buttons, "Sky").Bind(panel, &Hack_LV::SkyboxCOlor);
    SecondaryButton(buttons, "Colour").Bind(panel, &Hack_LV::ChangeColor);

    QuietButton(context.menu, "Dev").Size(200, 90).At(BottomLeft, {24, 330}).Bind(panel, [&panel] {
        panel.Object().SetActive(true);
    });
}

}  // namespace orb
