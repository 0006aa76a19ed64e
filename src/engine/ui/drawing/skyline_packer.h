#pragma once

#include <optional>
#include <vector>

#include <glm/ext/vector_int2.hpp>

namespace orb {

/// Finds room for rectangles on a page. Each goes as low as it fits, and then as far left, on the outline of what is
/// taken, so a large picture finds room beside many small ones.
class SkylinePacker {
public:
    explicit SkylinePacker(glm::ivec2 size) : size_(size), skyline_{{0, 0, size.x}} {}

    /// The corner of a free place of that size, now taken; none when the page is full.
    std::optional<glm::ivec2> Take(glm::ivec2 size);

private:
    /// A stretch of the outline: what lies below `y` between `x` and `x + width` is taken or lost.
    struct Step {
        int x = 0;
        int y = 0;
        int width = 0;
    };

    /// How low a rectangle that starts at step `first` can lie; none when it would stick out of the page.
    std::optional<int> LowestFrom(size_t first, glm::ivec2 size) const;
    void Raise(size_t first, glm::ivec2 corner, glm::ivec2 size);

    glm::ivec2 size_;
    std::vector<Step> skyline_;  ///< From left to right, covering the page's width.
};

}  // namespace orb
