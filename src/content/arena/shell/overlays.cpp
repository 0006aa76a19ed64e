/*
 * Builds what lies over all other layers, a dark cover and a spinner. Both start out of sight, and
 * the cover takes no raycasts, so taps reach what is below.
 */
#include "content/arena/shell/templates.h"
#include "content/kit/kit.h"
#include "ui/user_interface.h"

namespace orb {

using namespace kit;

void BuildOverlays(UserInterface& ui, Node layer) {
    ui.blackScreen = Dimmer(layer).Named("BlackScreen");
    ui.blackScreen->color = Color::Hex(0x0b0626, 0);
    ui.blackScreen->raycastTarget = false;
    ui.blackScreen->SetEnabled(false);
    ui.loadingImage = Spinner(layer, 200).Named("Loading").Hidden();
}

}  // namespace orb
