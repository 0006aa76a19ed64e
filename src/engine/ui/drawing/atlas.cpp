#include "engine/ui/drawing/atlas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/core/side_by_side.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/drawing/sprite_source.h"
#include "engine/ui/text/font.h"

namespace orb {
namespace {

constexpr int kPageWidth = 2048;
/// A page holds what a couple of screens show: fewer would split a screen between pages and add draw calls, and more
/// would only take memory, as the driver keeps every pixel of a page whether it is used or not.
constexpr int kScreensPerPage = 2;
constexpr int kLowestPage = 512;
/// In pixels. A few larger pictures, such as a prize wheel's, would fill a page and make it start afresh, painting
/// again every glyph on show; alone, each costs a draw call and is let go soon after it leaves the screen.
constexpr int kLargestShared = 256 * 256;
/// The same for a picture whose size keeps changing. Its old sizes are not drawn again, and on a page the larger
/// ones would soon fill it and make it start afresh.
constexpr int kLargestResizingShared = 128 * 128;
/// A picture too large to share a page is let go once it has not been drawn for this many frames. Such a picture in
/// the world that the camera rushes towards is painted anew at each step of the ladder, and each takes megabytes.
constexpr int kLoneFramesUnseen = 30;
constexpr float kSmallestStep = -4;  ///< In octaves below the resting scale.

enum class Kind : uint64_t { White, Sprite, GreySprite, Glyph };

uint64_t MakeKey(Kind kind, uint64_t id, uint16_t first, uint16_t second) {
    return static_cast<uint64_t>(kind) << 62 | id << 32 | uint64_t{first} << 16 | second;
}

/// Repeats the outermost pixels once, so that filtering never reads a neighbour on the page.
Bitmap WithMargin(const Bitmap& picture) {
    Bitmap result(picture.Width() + 2, picture.Height() + 2);
    for (int y = 0; y < result.Height(); ++y) {
        const int row = std::clamp(y - 1, 0, picture.Height() - 1);
        for (int x = 0; x < result.Width(); ++x) {
            result.At(x, y) = picture.At(std::clamp(x - 1, 0, picture.Width() - 1), row);
        }
    }
    return result;
}

void Desaturate(Bitmap& picture) {
    for (auto& pixel : picture.Pixels()) pixel = ToColor32(Greyed(ToColor(pixel)));
}

/// White, inside a clear margin that lets the edges fade out between pixels.
Bitmap ToBitmap(const GlyphCoverage& coverage) {
    Bitmap picture(coverage.width + 2, coverage.height + 2);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            picture.At(x + 1, coverage.height - y) = {255, 255, 255, coverage.alpha[y * coverage.width + x]};
        }
    }
    return picture;
}

/// As tall as a few screens' worth of pictures need, in powers of two, and square at most.
glm::ivec2 PageSize() {
    const int rows = kScreensPerPage * Screen::Width() * Screen::Height() / kPageWidth;
    return {kPageWidth,
            std::clamp(static_cast<int>(std::bit_ceil(static_cast<unsigned>(rows))), kLowestPage, kPageWidth)};
}

}  // namespace

float RasterScale(float shown, float resting) {
    constexpr float kTolerance = 0.03f;
    const float octaves = std::max(std::log2(shown / resting) - kTolerance, kSmallestStep);
    return resting * std::exp2(octaves < -2 ? std::ceil(octaves) : std::ceil(octaves * 2) / 2);
}

float WorldRasterScale(float shown) {
    constexpr float kTolerance = 0.03f;
    return std::exp2(std::ceil(std::max(std::log2(shown) - kTolerance, kSmallestStep)));
}

Atlas& Atlas::Get() {
    static Atlas atlas;
    return atlas;
}

template <class Paint>
const AtlasEntry& Atlas::FindOrPaint(uint64_t key, Paint paint) {
    if (const auto known = entries_.find(key); known != entries_.end()) {
        if (const auto lone = loneUnseen_.find(key); lone != loneUnseen_.end()) lone->second = 0;
        return known->second;
    }
    ++rasterCount_;
    AtlasEntry entry = paint();
    if (!IsOnAPage(entry.region)) loneUnseen_.emplace(key, 0);
    return entries_.emplace(key, std::move(entry)).first->second;
}

bool Atlas::IsOnAPage(const TextureRegion& region) const {
    return std::ranges::any_of(pages_, [&](const Page& page) { return page.texture == region.texture; });
}

const TextureRegion& Atlas::White() {
    const auto paint = [&] { return AtlasEntry{Store(Bitmap(1, 1, {255, 255, 255, 255}))}; };
    return FindOrPaint(MakeKey(Kind::White, 0, 0, 0), paint).region;
}

const TextureRegion& Atlas::Find(const SpriteSource& sprite, glm::ivec2 size, bool grey, bool resizing) {
    const uint64_t key = MakeKey(grey ? Kind::GreySprite : Kind::Sprite, sprite.id, size.x, size.y);
    const Wanted wanted{key, &sprite, size, grey, resizing};
    if (gathering_ && !entries_.contains(key)) {
        if (std::ranges::find(gathered_, key, &Wanted::key) == gathered_.end()) gathered_.push_back(wanted);
        return White();
    }
    const auto paint = [&] { return AtlasEntry{StoreSprite(wanted, Rasterise(wanted))}; };
    return FindOrPaint(key, paint).region;
}

void Atlas::Gather() {
    gathering_ = true;
    gathered_.clear();
}

void Atlas::StopGathering() {
    gathering_ = false;
    gathered_.clear();
}

bool Atlas::PaintGathered() {
    gathering_ = false;
    const std::vector<Wanted> wanted = std::exchange(gathered_, {});
    constexpr int kThreads = 4;
    std::vector<Bitmap> pictures(wanted.size());
    RunSideBySide(static_cast<int>(wanted.size()), kThreads, [&](int i) { pictures[i] = Rasterise(wanted[i]); });
    // Stored in the order asked for, so that the pages are laid out alike in every run.
    for (size_t i = 0; i < wanted.size(); ++i) {
        FindOrPaint(wanted[i].key, [&] { return AtlasEntry{StoreSprite(wanted[i], std::move(pictures[i]))}; });
    }
    return !wanted.empty();
}

Bitmap Atlas::Rasterise(const Wanted& wanted) {
    Bitmap picture = wanted.sprite->paint(wanted.size.x, wanted.size.y);
    if (wanted.grey) Desaturate(picture);
    return picture;
}

const AtlasEntry& Atlas::Find(const Glyph& glyph, float size, float spread) {
    constexpr float kKeySteps = 16;
    const auto paint = [&] {
        const GlyphCoverage coverage = Font::Get().Rasterise(glyph, size, spread);
        const Bitmap picture = ToBitmap(coverage);
        const Vector2 corner(coverage.left - 1, coverage.top - coverage.height - 1);
        return AtlasEntry{Store(picture), {corner, Vector2(picture.Width(), picture.Height())}};
    };
    const uint64_t id = glyph.face << 16 | glyph.index;
    return FindOrPaint(MakeKey(Kind::Glyph, id, std::lround(size * kKeySteps), std::lround(spread * kKeySteps)), paint);
}

void Atlas::Tidy() {
    if (freshFrames_ > 0) --freshFrames_;
    for (auto lone = loneUnseen_.begin(); lone != loneUnseen_.end();) {
        if (++lone->second <= kLoneFramesUnseen) {
            ++lone;
            continue;
        }
        entries_.erase(lone->first);
        lone = loneUnseen_.erase(lone);
    }
}

void Atlas::StartAfresh() {
    freshFrames_ = 2;  // What is left of this one, and a whole one.
    entries_.clear();
    pages_.clear();
    loneUnseen_.clear();
}

TextureRegion Atlas::Store(Bitmap picture) {
    const glm::ivec2 size(picture.Width(), picture.Height());
    const glm::ivec2 pageSize = PageSize();
    if (size.x * size.y > kLargestShared || glm::any(glm::greaterThan(size + 2, pageSize)))
        return StoreAlone(std::move(picture));

    for (Page& page : pages_) {
        const auto corner = page.packer.Take(size + 2);
        if (!corner) continue;
        page.texture->SetPixels(corner->x, corner->y, WithMargin(picture));
        const Vector2 side(page.texture->Width(), page.texture->Height());
        return {page.texture, {Vector2(*corner + 1) / side, Vector2(size) / side}};
    }
    // At once, or the rest of this frame would switch between the old page and the new at every other picture.
    if (!pages_.empty() && freshFrames_ == 0) StartAfresh();
    pages_.push_back({std::make_shared<Texture>(pageSize.x, pageSize.y), SkylinePacker(pageSize)});
    return Store(std::move(picture));
}

TextureRegion Atlas::StoreSprite(const Wanted& wanted, Bitmap picture) {
    const bool alone = wanted.resizing && wanted.size.x * wanted.size.y > kLargestResizingShared;
    return alone ? StoreAlone(std::move(picture)) : Store(std::move(picture));
}

TextureRegion Atlas::StoreAlone(Bitmap picture) {
    return {std::make_shared<Texture>(std::move(picture))};
}

}  // namespace orb
