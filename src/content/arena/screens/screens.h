#pragma once

#include "content/kit/node.h"
#include "engine/scene/template.h"

/// The arena's displays and dialogs, in the three layers of its canvas. Each builder fills in the shell's fields.
namespace orb {

class UserInterface;

/// The counters, the button of the offers, and what is shown during a run.
void BuildDisplays(UserInterface& ui, kit::Node layer);
/// Those that are shown over the shell's darkening of a run.
void BuildRunDialogs(UserInterface& ui, kit::Node layer);
/// Those of the modal stack, and what flies over them. The displays and the help button must exist.
void BuildModalDialogs(UserInterface& ui, kit::Node layer);

Template ShareCardTemplate();

}  // namespace orb
