#pragma once

namespace orb {

/// The arena layer: its templates, and the loader that makes them behind the splash.
void BuildArenaScene();
/// For developers: the economy alone, with buttons that try sharing and ads.
void BuildEconomyCheckScene();

}  // namespace orb
