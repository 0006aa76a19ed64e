/*
 * Places rectangles on a page by tracking the upper outline of what is taken. Take tries each step
 * of the outline as a left edge, LowestFrom tells how low the rectangle can lie there, and Raise
 * lifts the outline over the chosen place. Space is not given back.
 */
#include "engine/ui/drawing/skyline_packer.h"

#include <algorithm>

namespace orb {

std::optional<glm::ivec2> SkylinePacker::Take(glm::ivec2 size) {
    std::optional<size_t> best;
    int bestY = 0;
    for (size_t first = 0; first < skyline_.size(); ++first) {
        const std::optional<int> y = LowestFrom(first, size);
        // Strictly lower, so of equally low places the leftmost wins.
        if (y && (!best || *y < bestY)) {
            best = first;
            bestY = *y;
        }
    }
    if (!best) return std::nullopt;
    const glm::ivec2 corner(skyline_[*best].x, bestY);
    Raise(*best, corner, size);
    return corner;
}

std::optional<int> SkylinePacker::LowestFrom(size_t first, glm::ivec2 size) const {
    const int left = skyline_[first].x;
    if (left + size.x > size_.x) return std::nullopt;
    int y = 0;
    for (size_t step = first; step < skyline_.size() && skyline_[step].x < left + size.x; ++step) {
        // The highest step below it carries the rectangle. With steps 10 wide at height 0 and 90
        // wide at height 8, one 20 wide at the left lies at 8, and the gap beneath is lost.
        y = std::max(y, skyline_[step].y);
    }
    if (y + size.y > size_.y) return std::nullopt;
    return y;
}

void SkylinePacker::Raise(size_t first, glm::ivec2 corner, glm::ivec2 size) {
    const int right = corner.x + size.x;
    // The steps that the rectangle covers whole give way to it; one that it covers in part keeps the rest.
    auto end = skyline_.begin() + static_cast<std::ptrdiff_t>(first);
    while (end != skyline_.end() && end->x + end->width <= right) ++end;
    if (end != skyline_.end() && end->x < right) {
        // In that example the second step loses 10 of its width and now runs from 20 to 100.
        end->width -= right - end->x;
        end->x = right;
    }
    const auto start = skyline_.begin() + static_cast<std::ptrdiff_t>(first);
    const auto placed = skyline_.insert(skyline_.erase(start, end), {corner.x, corner.y + size.y, size.x});
    // Neighbours of one height become one step, which keeps the outline short.
    if (placed + 1 != skyline_.end() && (placed + 1)->y == placed->y) {
        placed->width += (placed + 1)->width;
        // Erasing behind `placed` leaves it valid for the look at its left neighbour.
        skyline_.erase(placed + 1);
    }
    if (placed != skyline_.begin() && (placed - 1)->y == placed->y) {
        (placed - 1)->width += placed->width;
        skyline_.erase(placed);
    }
}

}  // namespace orb
