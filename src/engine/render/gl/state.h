#pragma once

#include <cstddef>

#include <GLES3/gl3.h>

namespace orb::gl {

inline void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// Blended things are premultiplied, and never write depth.
inline void SetBlending(bool on) {
    Switch(GL_BLEND, on);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(!on);
}

/// GL takes offsets into a buffer as pointers.
inline const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// Feeds an input of the vertex shader from the bound buffer. Bytes arrive scaled to 0 to 1.
inline void SetAttribute(GLuint location, int components, GLenum type, int stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, stride, BufferOffset(offset));
}

}  // namespace orb::gl
