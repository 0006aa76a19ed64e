#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/sprite.h"

namespace orb {

/// What the copies of a sprite share. It has a `paint` or a `texture`.
struct SpriteSource {
    std::string name;
    Vector2 size;
    Sprite::Painter paint;
    std::shared_ptr<Texture> texture;
    Padding border;
    bool atNativeSize = false;  ///< Its `paint` is asked for `size` alone.
    uint32_t id = nextId++;

    static inline uint32_t nextId = 0;
};

}  // namespace orb
