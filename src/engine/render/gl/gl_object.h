#pragma once

namespace orb::gl {

/// Owns the name of one GL object. It is made on first use, so holding one needs no context.
class Object {
public:
    enum class Kind { Buffer, Framebuffer, Renderbuffer, Texture, VertexArray };

    explicit Object(Kind kind) : kind_(kind) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    bool Exists() const { return name_ != 0; }
    unsigned Name();

private:
    Kind kind_;
    unsigned name_ = 0;
};

}  // namespace orb::gl
