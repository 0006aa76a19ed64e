/*
 * Builds the buttons of a run and the checkpoint label, all of them hidden until the shell shows
 * them. A local helper gives the buttons their common size, and the caller adds place and action.
 */
#include "content/arena/shell/templates.h"
#include "content/kit/kit.h"
#include "ui/user_interface.h"

namespace orb {

using namespace kit;

void BuildRunButtons(UserInterface& ui, Node layer) {
    const auto button = [&](std::string name, const Sprite& sprite, const Tone& tone) {
        return IconButton(layer, std::move(name), sprite, tone).Size(132, 141).Hidden();
    };
    ui.buttonPause = button("Pause", icon::kPause, tone::kBlue)
                         .CenteredOn(TopLeft, {104, -92})
                         .Bind(ui, &UserInterface::OnButtonPause);
    ui.buttonReset = button("Reset", icon::kRestart, tone::kOrange)
                         .CenteredOn(TopRight, {-104, -92})
                         .Bind(ui, &UserInterface::OnButtonReset);
    // In the same column as the pause button and 164 lower; at a height of 141 that leaves 23
    // between them.
    ui.buttonMenu = button("Home", icon::kHome, tone::kBlue)
                        .CenteredOn(TopLeft, {104, -256})
                        .Bind(ui, &UserInterface::OnButtonMenu);
    ui.labelCheckpoint = Label(layer, "CHECKPOINT", type::kHeadline).Named("Checkpoint").Hidden();
}

}  // namespace orb
