#pragma once

#include "engine/render/gl/gl_object.h"

namespace orb::gl {

/// Throws when the bound framebuffer, which is of this size, cannot be drawn to.
void RequireComplete(int width, int height);

/// The colour and depth samples in which cameras draw before the picture is resolved into its target.
class SceneBuffer {
public:
    SceneBuffer(int width, int height, int samples);

    bool Matches(int width, int height, int samples) const;
    void Bind();
    /// Averages the samples into a framebuffer of the same size, and leaves that bound.
    void ResolveInto(unsigned framebuffer);

private:
    int width_;
    int height_;
    int samples_;
    Object framebuffer_{Object::Kind::Framebuffer};
    Object color_{Object::Kind::Renderbuffer};
    Object depth_{Object::Kind::Renderbuffer};
};

}  // namespace orb::gl
