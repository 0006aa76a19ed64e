#pragma once

namespace orb::collections {

/// A developer's scene with the icon of every item, for whoever edits the tables.
void BuildCollectionsScene();

}  // namespace orb::collections
