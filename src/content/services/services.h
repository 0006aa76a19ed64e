#pragma once

namespace orb {

/// For the splash scene: ads, attribution, analytics and remote configuration on the local providers, all kept across
/// scene loads, and the consent step, which ends by telling the `IServiceHost`.
void AddServices();

/// For the arena, which shows no ads and sends no analytics: the remote settings behind `RemoteVariables`.
void AddArenaServices();

}  // namespace orb
