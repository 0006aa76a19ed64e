/*
 * Gives cameras a framebuffer with colour and depth storage, multisampled when asked, and copies
 * its colour into a plain one. `Bind` comes before drawing and `ResolveInto` after it; depth stays
 * behind.
 */
#include "engine/render/gl/framebuffer.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/core/fatal_error.h"
#include "engine/render/gl/capabilities.h"

namespace orb::gl {

void RequireComplete(int width, int height) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
    throw FatalError{fmt::format("The graphics driver cannot draw a picture of {} x {}", width, height)};
}

// `samples_` keeps the count asked for, not the capped one, so that `Matches` compares like with
// like: a request for 8 where the driver allows 4 stores 4, yet still matches 8.
SceneBuffer::SceneBuffer(int width, int height, int samples) : width_(width), height_(height), samples_(samples) {
    const int stored = samples > 1 ? std::min(samples, Capabilities::Get().maxSamples) : 0;
    const auto attach = [&](Object& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, stored, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    };
    // Attachments go to the bound framebuffer, so this comes first.
    Bind();
    attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    RequireComplete(width, height);
}

bool SceneBuffer::Matches(int width, int height, int samples) const {
    return width == width_ && height == height_ && samples == samples_;
}

void SceneBuffer::Bind() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    glViewport(0, 0, width_, height_);
}

void SceneBuffer::ResolveInto(unsigned framebuffer) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // A multisampled source needs equal rectangles on both sides, hence no scaling here.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace orb::gl
