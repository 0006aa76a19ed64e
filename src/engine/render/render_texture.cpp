/*
 * Lets a texture be drawn into and its picture be read back. The base class owns the storage; a
 * framebuffer made on first use attaches to it, and reading goes through the same binding as
 * drawing. The stored colours have alpha multiplied in, so reading divides it out again.
 */
#include "engine/render/render_texture.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/platform/window.h"
#include "engine/render/gl/framebuffer.h"

namespace orb {
namespace {

void Unpremultiply(Bitmap& bitmap) {
    for (Color32& pixel : bitmap.Pixels()) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        const auto scale = [&](uint8_t channel) {
            // Adding half the alpha rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
            // 128. The cap stops a channel brighter than its alpha from wrapping round in a byte.
            return static_cast<uint8_t>(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
        };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}

}  // namespace

Bitmap RenderTexture::ReadPixels() {
    Window::EnsureContext();
    BindAsTarget();
    Bitmap bitmap(Width(), Height());
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    Unpremultiply(bitmap);
    return bitmap;
}

unsigned RenderTexture::BindAsTarget() {
    Bind();
    // Bind has made the storage and uploaded what was waiting. Unbinding then keeps this unit from
    // sampling the texture while it is drawn into.
    glBindTexture(GL_TEXTURE_2D, 0);
    const bool fresh = !framebuffer_.Exists();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    if (fresh) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GlName(), 0);
        gl::RequireComplete(Width(), Height());
    }
    glViewport(0, 0, Width(), Height());
    MarkMipmapsStale();
    return framebuffer_.Name();
}

}  // namespace orb
