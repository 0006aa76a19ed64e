#pragma once

#include <optional>
#include <vector>

#include <glm/ext/vector_int2.hpp>

namespace orb {

/// Finds room for rectangles on a page, in rows of like height.
class ShelfPacker {
public:
    explicit ShelfPacker(glm::ivec2 size) : size_(size) {}

    /// The corner of a free place of that size, now taken; none when the page is full.
    std::optional<glm::ivec2> Take(glm::ivec2 size);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    glm::ivec2 size_;
    int nextY_ = 0;
    std::vector<Shelf> shelves_;
};

}  // namespace orb
