#pragma once

namespace orb {

/// Makes every scene and template known to the running engine. Nothing is built until it is loaded.
void RegisterContent();

}  // namespace orb
