/*
 * Loads the main and the fallback font, measures characters through HarfBuzz and draws glyphs
 * through FreeType. `Find` settles which face serves a character, and kerning and drawing go by
 * the face and index that it stored. Metrics are cached for good, while coverage is drawn afresh
 * on each call. Lookups fill shared maps and drawing changes the state of a FreeType face, so
 * calls on the one `Font` must not overlap.
 */
#include "engine/ui/text/font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/assets/asset_files.h"
#include "engine/core/fatal_error.h"

namespace orb {
namespace {

// Makes a C release function the type of a deleter, so that an owning pointer need not store it.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

/// Owns a handle of a C library.
template <class Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;

using OwnedGlyph = Owned<FT_Glyph, FT_Done_Glyph>;

/// The widest digit can spare some of its side bearings, and the others look less lost for it.
constexpr float kDigitSqueeze = 0.94f;
constexpr int kSubpixels = 64;  ///< FreeType counts in 64ths of a pixel.

/// One font file: FreeType draws its glyphs, HarfBuzz reads its kerning tables.
class Face {
public:
    Face(FT_Library library, const std::string& path) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, path.c_str(), 0, &face)) throw FatalError{"Cannot load the font " + path};
        face_.reset(face);
        // The blob and the face may be let go when the constructor ends: HarfBuzz counts
        // references, and the font keeps what it needs alive.
        const Owned<hb_blob_t*, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
        const Owned<hb_face_t*, hb_face_destroy> tables(hb_face_create(file.get(), 0));
        // A new HarfBuzz font is scaled to the face's units per em, which is why `Ems` can convert
        // its results.
        shaper_.reset(hb_font_create(tables.get()));
    }

    // 0 means that the face lacks the character, which is what sends `Find` on to the next face.
    uint16_t IndexOf(char32_t character) const { return FT_Get_Char_Index(face_.get(), character); }
    float Advance(uint16_t index) const { return Ems(hb_font_get_glyph_h_advance(shaper_.get(), index)); }

    float Top(uint16_t index) const {
        hb_glyph_extents_t extents{};
        hb_font_get_glyph_extents(shaper_.get(), index, &extents);
        return Ems(extents.y_bearing);
    }

    // Shapes the two characters together and takes the left one's usual advance off what it got.
    // With 1000 units to the em, a shaped advance of 560 against a usual 600 gives -0.04.
    float Kerning(char32_t left, char32_t right) const {
        const std::array<uint32_t, 2> pair{left, right};
        // A ligature would merge a pair such as "fi" into one glyph and leave no gap to measure.
        const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
        const Owned<hb_buffer_t*, hb_buffer_destroy> buffer(hb_buffer_create());
        hb_buffer_add_utf32(buffer.get(), pair.data(), pair.size(), 0, pair.size());
        // Shaping needs a direction and a script, which are derived here from the characters.
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(shaper_.get(), buffer.get(), &noLigatures, 1);

        unsigned count = 0;
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
        // If the pair did not come out as two glyphs, the first advance says nothing about the
        // gap, so no kerning is applied.
        return count == pair.size() ? Ems(positions[0].x_advance) - Advance(IndexOf(left)) : 0;
    }

    /// The glyph's contours at a size in pixels; null when the face has none for it.
    OwnedGlyph Contours(uint16_t index, float size) const {
        // With both resolutions 0, FreeType assumes 72 dots per inch, where a point is a pixel:
        // 12.5 pixels are passed as 800. The size belongs to the face, so it is set before each
        // load.
        FT_Set_Char_Size(face_.get(), 0, std::lround(size * kSubpixels), 0, 0);
        FT_Glyph glyph = nullptr;
        // FreeType returns 0 for success. Hinting would bend the shapes away from the unhinted
        // metrics, and an embedded bitmap would have no contours for `OutlineOf`.
        if (!FT_Load_Glyph(face_.get(), index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
            // Copies the glyph out of the face's only slot, which the next load overwrites.
            FT_Get_Glyph(face_->glyph, &glyph);
        }
        return OwnedGlyph(glyph);
    }

private:
    float Ems(int fontUnits) const { return static_cast<float>(fontUnits) / face_->units_per_EM; }

    Owned<FT_Face, FT_Done_Face> face_;
    Owned<hb_font_t*, hb_font_destroy> shaper_;
};

// The cast holds only for outline glyphs, such as `Contours` and `Stroke` give.
FT_Outline& OutlineOf(const OwnedGlyph& glyph) {
    return reinterpret_cast<FT_OutlineGlyph>(glyph.get())->outline;
}

/// The track that a round pen leaves along the glyph's contours.
OwnedGlyph Stroke(FT_Library library, const OwnedGlyph& glyph, float radius) {
    FT_Stroker handle = nullptr;
    FT_Stroker_New(library, &handle);
    const Owned<FT_Stroker, FT_Stroker_Done> stroker(handle);
    FT_Stroker_Set(handle, std::lround(radius * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph stroked = glyph.get();
    // On success FreeType points `stroked` at a new glyph and, told not to destroy, leaves the
    // input alone. On failure it still points at the input, which already has an owner, so null is
    // returned instead.
    return OwnedGlyph(FT_Glyph_Stroke(&stroked, handle, false) ? nullptr : stroked);
}

GlyphCoverage BlankCoverage(const OwnedGlyph& glyph) {
    FT_BBox box;
    // The box is widened to whole pixels: contours from 0.3 to 9.2 give columns 0 to 10. `resize`
    // then fills the pixels with zeros, on which `AddSpans` builds up.
    FT_Glyph_Get_CBox(glyph.get(), FT_GLYPH_BBOX_PIXELS, &box);
    GlyphCoverage coverage{int(box.xMin), int(box.yMax), int(box.xMax - box.xMin), int(box.yMax - box.yMin)};
    coverage.alpha.resize(coverage.width * coverage.height);
    return coverage;
}

// FreeType counts rows upwards and the coverage stores them downwards: with `top` at 10, row 9 is
// the first. Sums stop at 255, so overlapping shapes do not wrap round to faint pixels.
void AddSpans(int y, int count, const FT_Span* spans, void* target) {
    auto& coverage = *static_cast<GlyphCoverage*>(target);
    uint8_t* row = coverage.alpha.data() + (coverage.top - 1 - y) * coverage.width;
    for (const FT_Span* span = spans; span != spans + count; ++span) {
        uint8_t* first = row + (span->x - coverage.left);
        std::for_each_n(first, span->len, [&](uint8_t& alpha) { alpha = std::min(255, alpha + span->coverage); });
    }
}

/// Adds the shape to what the coverage holds.
void Paint(FT_Library library, const OwnedGlyph& shape, GlyphCoverage& coverage) {
    FT_Raster_Params params{};
    // Direct mode hands spans to `AddSpans` instead of filling a bitmap, and the clip box keeps
    // them inside `alpha`.
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    params.clip_box = {coverage.left, coverage.top - coverage.height, coverage.left + coverage.width, coverage.top};
    params.gray_spans = AddSpans;
    params.user = &coverage;
    FT_Outline_Render(library, &OutlineOf(shape), &params);
}

}  // namespace

struct Font::Faces {
    // Declared first so that it is destroyed last, since the faces must be released before their
    // library.
    Owned<FT_Library, FT_Done_FreeType> library;
    std::vector<Face> list;
};

Font& Font::Get() {
    static Font font;
    return font;
}

Font::Font() : faces_(std::make_unique<Faces>()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw FatalError{"Cannot start FreeType"};
    // Owned before any face loads, so that a missing font file still releases the library.
    faces_->library.reset(library);
    for (const char* file : {"fonts/main.ttf", "fonts/fallback.ttf"})
        faces_->list.emplace_back(library, AssetFiles::Path(file));

    // The index counts only within the face where `Find` found it, so the first face must have an
    // 'H'.
    capHeight_ = faces_->list.front().Top(Find('H').index);
    for (char32_t digit = '0'; digit <= '9'; ++digit) digitWidth_ = std::max(digitWidth_, Find(digit).advance);
    digitWidth_ *= kDigitSqueeze;
}

Font::~Font() = default;

// The reference stays valid as the map grows, because an `unordered_map` does not move its
// elements.
const Glyph& Font::Find(char32_t character) {
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    // When no face has the character, the last one's empty box stands for it.
    for (uint16_t face = 0; isNew && entry->second.index == 0 && face < faces_->list.size(); ++face) {
        const uint16_t index = faces_->list[face].IndexOf(character);
        entry->second = {face, index, faces_->list[face].Advance(index)};
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    // The order of the pair matters, so the left character fills the upper 32 bits and the right
    // one the lower. Pairs from different faces keep the initial 0.
    const auto [entry, isNew] = kerning_.try_emplace(uint64_t{left} << 32 | right);
    if (isNew && Find(left).face == Find(right).face)
        entry->second = faces_->list[Find(left).face].Kerning(left, right);
    return entry->second;
}

GlyphCoverage Font::Rasterise(const Glyph& glyph, float size, float spread) {
    FT_Library library = faces_->library.get();
    const OwnedGlyph body = faces_->list[glyph.face].Contours(glyph.index, size);
    // A space has no contours and yields an empty coverage.
    if (!body || OutlineOf(body).n_points == 0) return {};

    const OwnedGlyph rim = spread > 0 ? Stroke(library, body, spread) : nullptr;
    // The rim reaches `spread` pixels beyond the body, so its box holds both.
    GlyphCoverage coverage = BlankCoverage(rim ? rim : body);
    Paint(library, body, coverage);
    // The rim is only a band along the contours, so the body has to fill the middle.
    if (rim) Paint(library, rim, coverage);
    return coverage;
}

}  // namespace orb
