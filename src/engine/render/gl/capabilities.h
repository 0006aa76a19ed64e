#pragma once

namespace orb::gl {

/// What the driver can do, and what it can do fast. Needs a context.
struct Capabilities {
    bool software = false;
    int maxSamples = 1;
    /// 1 on a software renderer, where anisotropic filtering costs five times as much as trilinear.
    float maxAnisotropy = 1;

    static const Capabilities& Get();
};

}  // namespace orb::gl
