/*
 * Makes a GL name when it is first asked for and deletes it with its owner, choosing the call by
 * kind.
 */
#include "engine/render/gl/gl_object.h"

#include <GLES3/gl3.h>

#include "engine/platform/window.h"

namespace orb::gl {

Object::~Object() {
    // A static owner may outlive the context, which took its objects with it.
    if (!Exists() || !Window::HasContext()) return;
    // These calls act on the current context, so it must be the one in which the name was made.
    switch (kind_) {
        case Kind::Buffer: glDeleteBuffers(1, &name_); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name_); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name_); break;
        case Kind::Texture: glDeleteTextures(1, &name_); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name_); break;
    }
}

// GL never hands out 0 as a new name, so 0 can mean that none has been made yet.
unsigned Object::Name() {
    if (Exists()) return name_;
    switch (kind_) {
        case Kind::Buffer: glGenBuffers(1, &name_); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name_); break;
        case Kind::Texture: glGenTextures(1, &name_); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name_); break;
    }
    return name_;
}

}  // namespace orb::gl
