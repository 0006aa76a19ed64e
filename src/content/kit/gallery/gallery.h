#pragma once

namespace orb::kit {

/// The developers' scene "Gallery": every piece of the kit, and some whole screens made of them.
void BuildGalleryScene();

}  // namespace orb::kit
