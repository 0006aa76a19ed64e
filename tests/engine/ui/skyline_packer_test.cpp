#include "engine/ui/drawing/skyline_packer.h"

#include <vector>

#include <glm/vector_relational.hpp>
#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace orb {
namespace {

struct Placed {
    glm::ivec2 corner;
    glm::ivec2 size;

    bool Overlaps(const Placed& other) const {
        return glm::all(glm::lessThan(corner, other.corner + other.size)) &&
               glm::all(glm::lessThan(other.corner, corner + size));
    }
};

/// Takes room for each size in turn, and checks that what it finds lies on the page and apart from the rest.
std::vector<Placed> Pack(SkylinePacker& packer, glm::ivec2 page, const std::vector<glm::ivec2>& sizes) {
    std::vector<Placed> placed;
    for (const glm::ivec2& size : sizes) {
        const auto corner = packer.Take(size);
        if (!corner) continue;
        const Placed next{*corner, size};
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(next.corner, glm::ivec2(0))));
        EXPECT_TRUE(glm::all(glm::lessThanEqual(next.corner + next.size, page)));
        for (const Placed& other : placed) EXPECT_FALSE(next.Overlaps(other));
        placed.push_back(next);
    }
    return placed;
}

TEST(SkylinePackers, ManySmallPicturesLeaveRoomForLargeOnesBesideThem) {
    const glm::ivec2 page(2048, 1024);
    SkylinePacker packer(page);
    // A menu's icons, buttons and glyphs of many heights, and then a popup's large pictures.
    std::vector<glm::ivec2> small;
    Random random(7);
    for (int i = 0; i < 150; ++i) small.emplace_back(random.Range(10, 120), random.Range(10, 120));
    EXPECT_EQ(Pack(packer, page, small).size(), small.size());
    EXPECT_EQ(Pack(packer, page, {{502, 502}, {502, 502}, {386, 386}}).size(), 3u);
}

TEST(SkylinePackers, AFullPageHasNoRoomLeft) {
    const glm::ivec2 page(256, 128);
    SkylinePacker packer(page);
    EXPECT_EQ(Pack(packer, page, std::vector<glm::ivec2>(8, {64, 64})).size(), 8u);
    EXPECT_FALSE(packer.Take({1, 1}));
    SkylinePacker empty(page);
    EXPECT_FALSE(empty.Take({257, 1}));
    EXPECT_FALSE(empty.Take({1, 129}));
    EXPECT_TRUE(empty.Take(page));
}

}  // namespace
}  // namespace orb
