#pragma once

#include "engine/render/texture.h"

namespace orb {

/// A texture that a camera can draw into (`SceneCamera::targetTexture`).
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, const TextureOptions& options = {}) : Texture(width, height, options) {}

    /// Whether cameras smooth the edges of what they draw here, as far as the quality level allows.
    bool antiAliased = true;

    /// What it shows now. This waits for the drawing to finish.
    Bitmap ReadPixels();

    /// For the renderer: binds the framebuffer that draws into it, and returns that.
    unsigned BindAsTarget();

private:
    gl::Object framebuffer_{gl::Object::Kind::Framebuffer};
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace orb
