#pragma once

#include "engine/render/renderer.h"

namespace orb {

/// A flat picture in the world, centred on its object in that object's xy plane. Its texture and colour are those of
/// its material, which starts unlit and see-through. It casts no shadow unless told to.
class SpriteRenderer final : public Renderer {
public:
    explicit SpriteRenderer(std::shared_ptr<Texture> texture = nullptr, Vector2 spriteSize = {1, 1});

    Vector2 size;
    bool facesCamera = false;

    void Submit(RenderQueue& queue) override;
};

}  // namespace orb
