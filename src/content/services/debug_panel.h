#pragma once

#include "engine/scene/template.h"

namespace orb {

/// What `SdkDebugger::Show` opens.
Template DebugPanelTemplate();

}  // namespace orb
