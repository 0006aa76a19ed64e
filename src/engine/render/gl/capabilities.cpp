/*
 * Asks the driver once, on the first call that needs it, and hands every later caller the same
 * answers.
 */
#include "engine/render/gl/capabilities.h"

#include <string_view>

#include <GLES3/gl3.h>
// The extensions build on the core header.
#include <GLES2/gl2ext.h>

namespace orb::gl {
namespace {

bool Mentions(GLenum property, std::string_view word) {
    return std::string_view(reinterpret_cast<const char*>(glGetString(property))).find(word) != std::string_view::npos;
}

Capabilities Query() {
    Capabilities found;
    glGetIntegerv(GL_MAX_SAMPLES, &found.maxSamples);
    found.software = Mentions(GL_RENDERER, "llvmpipe") || Mentions(GL_RENDERER, "softpipe");
    // The limit belongs to an extension, so it is asked for only where that is listed; elsewhere
    // it stays 1.
    if (!found.software && Mentions(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic")) {
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &found.maxAnisotropy);
    }
    return found;
}

}  // namespace

const Capabilities& Capabilities::Get() {
    // The first call needs a current context.
    static const Capabilities capabilities = Query();
    return capabilities;
}

}  // namespace orb::gl
