#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/ui/drawing/skyline_packer.h"
#include "engine/ui/ui_mesh.h"

namespace orb {

struct Glyph;
struct SpriteSource;

/// A picture's place in the atlas.
struct AtlasEntry {
    TextureRegion region;
    Rect pixels;  ///< Glyphs only: where the picture lies, seen from the pen.
};

/// The scale at which to rasterise something that is shown at `shown` pixels to the unit. It is `resting` itself
/// when the two agree, and otherwise the next step up on a coarse ladder, so a tween meets only a few.
float RasterScale(float shown, float resting = 1);
/// The same for a picture in the world, whose size the camera changes all the time: whole octaves, the most that
/// bilinear filtering can bring down without losing pixels, so that a camera closing in paints it only a few times.
float WorldRasterScale(float shown);

/// The textures that sprites and glyphs share, so that a screen is drawn in few calls. A picture is rasterised
/// when first asked for. Once the pictures of screens long gone have filled it, it starts afresh, so that what is on
/// show comes together on one page again; a picture too large for a page has a texture of its own, which is let go
/// soon after it is last drawn. A reference to an entry is good until the next call; a copy stays good.
class Atlas {
public:
    static Atlas& Get();

    const TextureRegion& White();
    /// `resizing`: it is shown at ever new sizes, as in the world. All but small ones then have textures of their own.
    const TextureRegion& Find(const SpriteSource& sprite, glm::ivec2 size, bool grey, bool resizing = false);
    /// Sizes are in pixels.
    const AtlasEntry& Find(const Glyph& glyph, float size, float spread);

    /// From now on a sprite that it lacks is noted and found white, until `PaintGathered` rasterises all that were
    /// noted, several at once: a screen that first shows many pictures then takes a fraction of the time.
    void Gather();
    /// False when none was noted.
    bool PaintGathered();
    /// Forgets what was noted, as when the painting that was to show it failed.
    void StopGathering();

    /// To be called once a frame, between frames.
    void Tidy();

    /// How many pictures have been rasterised so far.
    int RasterCount() const { return rasterCount_; }

private:
    struct Page {
        std::shared_ptr<Texture> texture;
        SkylinePacker packer;
    };

    struct Wanted {
        uint64_t key;
        const SpriteSource* sprite;
        glm::ivec2 size;
        bool grey;
        bool resizing;
    };

    template <class Paint>
    const AtlasEntry& FindOrPaint(uint64_t key, Paint paint);
    bool IsOnAPage(const TextureRegion& region) const;
    static Bitmap Rasterise(const Wanted& wanted);
    void StartAfresh();
    TextureRegion Store(Bitmap picture);
    TextureRegion StoreAlone(Bitmap picture);
    TextureRegion StoreSprite(const Wanted& wanted, Bitmap picture);

    std::unordered_map<uint64_t, AtlasEntry> entries_;
    std::vector<Page> pages_;
    std::unordered_map<uint64_t, int> loneUnseen_;  ///< Frames since each picture too large for a page was drawn.
    int freshFrames_ = 1;  ///< While above 0, all that it holds is in use, so it grows rather than start afresh.
    int rasterCount_ = 0;
    bool gathering_ = false;
    std::vector<Wanted> gathered_;
};

}  // namespace orb
