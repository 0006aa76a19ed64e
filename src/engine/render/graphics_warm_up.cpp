/*
 * Spends each frame after its first on one piece of preparation, then disables itself.
 */
#include "engine/render/graphics_warm_up.h"

#include "engine/render/graphics.h"
#include "engine/scene/engine.h"

namespace orb {

void GraphicsWarmUp::OnFrame() {
    if (!std::exchange(shown_, true)) return;
    if (!Engine::Current().drawing || !Graphics::Prepare()) SetEnabled(false);
}

}  // namespace orb
