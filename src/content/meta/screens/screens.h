#pragma once

#include "content/meta/screen_context.h"

namespace orb {

/// Builds one screen of the play scene, from the file in this folder that is named after it.
using ScreenBuilder = void(const ScreenContext& context);

/// Runs them all; screens.cpp has the list.
ScreenBuilder BuildScreens;

}  // namespace orb
