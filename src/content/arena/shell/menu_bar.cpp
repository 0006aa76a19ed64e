/*
 * Builds the bar along the top of the menu and its three buttons, which are placed from the right
 * edge inwards. The buttons are stored in the shell and call back into it.
 */
#include "content/arena/shell/templates.h"
#include "content/kit/kit.h"
#include "ui/user_interface.h"

namespace orb {

using namespace kit;

namespace {

constexpr float kBarHeight = 166;
constexpr float kOverhang = 400;

/// `place` counts from the right.
IconButtonView BarButton(Node layer, std::string name, const Sprite& sprite, int place) {
    const auto button = IconButton(layer, std::move(name), sprite).Size(116, 124);
    button.GetButton().greyWhenDisabled = false;
    // Places are 140 apart: 0, 1 and 2 give -96, -236 and -376.
    return button.CenteredOn(TopRight, {-96 - 140 * place, -78});
}

}  // namespace

void BuildMenuBar(UserInterface& ui, Node layer) {
    ui.topLine = Panel(layer, tone::kNight)
                     .Named("TopLine")
                     .Across(Top, kBarHeight + kOverhang, {-kOverhang, -kOverhang, -kOverhang, 0});
    ui.buttonHelp = BarButton(layer, "Help", icon::kHelp, 0).Bind(ui, &UserInterface::OnButtonHelp).WithSound();
    // The lambda reads ui.buttonMusic at the tap, by which time the field has been assigned.
    ui.buttonMusic =
        BarButton(layer, "Music", icon::kMusicOn, 1).Bind(ui, [&ui] { ui.OnButtonMusic(*ui.buttonMusic); });
    ui.buttonSound =
        BarButton(layer, "Sound", icon::kSoundOn, 2).Bind(ui, [&ui] { ui.OnButtonSound(*ui.buttonSound); });
}

}  // namespace orb
