#pragma once

namespace orb {

/// For developers: the services by themselves, with a button for each thing that the game asks of them. Which ads
/// there are is up to `adFill` in services.json.
void BuildServicesScene();

}  // namespace orb
