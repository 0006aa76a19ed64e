#pragma once

// Each builds its own canvas under `parent`, and starts unseen.

namespace orb {

class HouseAdScreen;
class HouseBanner;
class SceneObject;

HouseAdScreen& BuildHouseAdScreen(SceneObject& parent);
HouseBanner& BuildHouseBanner(SceneObject& parent);
/// What announces an interstitial. It takes all input, so that a second tap cannot start the same thing again.
SceneObject& BuildAdShield(SceneObject& parent);
/// Registers itself as the `IToaster`.
void BuildToaster(SceneObject& parent);

}  // namespace orb
