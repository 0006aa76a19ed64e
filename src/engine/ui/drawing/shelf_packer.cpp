#include "engine/ui/drawing/shelf_packer.h"

#include <algorithm>

namespace orb {
namespace {

/// Shelves come in steps of this height, so that glyphs of one size share them.
constexpr int kShelfStep = 8;

}  // namespace

std::optional<glm::ivec2> ShelfPacker::Take(glm::ivec2 size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool fits = size.y <= shelf.height && shelf.used + size.x <= size_.x;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }

    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    const bool isWasteful = !best || best->height > height * 3 / 2;
    if (isWasteful && nextY_ + height <= size_.y && size.x <= size_.x) {
        best = &shelves_.emplace_back(nextY_, height);
        nextY_ += height;
    }
    if (!best) return std::nullopt;

    best->used += size.x;
    return glm::ivec2(best->used - size.x, best->y);
}

}  // namespace orb
