#pragma once

#include "engine/render/texture.h"

namespace orb {

/// Shared white shapes for particles, trails and sprites, which give them their colour.
class EffectTextures {
public:
    /// A round light that fades from its middle.
    static const TexturePtr& Glow();
    /// A round spot with a narrow soft edge.
    static const TexturePtr& Dot();
    /// A four-pointed twinkle.
    static const TexturePtr& Sparkle();
    /// For trails and lines: even along u, soft at both edges.
    static const TexturePtr& Band();
};

}  // namespace orb
