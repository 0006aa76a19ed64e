#include "engine/ui/text.h"

#include <optional>

#include "engine/ui/drawing/atlas.h"
#include "engine/ui/text/text_layout.h"

namespace orb {
namespace {

/// Larger letters are magnified, which keeps one headline from filling the atlas.
constexpr float kLargestGlyph = 400;

/// A layout, kept for as long as what it was made from stays the same.
class CachedLayout {
public:
    const TextLayout& For(const Text& source, Vector2 box) {
        if (!layout_ || box != box_ || source.style != style_ || source.text != text_) {
            text_ = source.text;
            style_ = source.style;
            box_ = box;
            layout_ = LayOutText(text_, style_, box_);
        }
        return *layout_;
    }

private:
    std::string text_;
    TextStyle style_;
    Vector2 box_;
    std::optional<TextLayout> layout_;
};

/// One coat of all the letters: the shadow, the outline or the face.
struct Coat {
    Color color;
    float spread = 0;  ///< In ems, like the offset.
    Vector2 offset;
    bool takesTagColors = false;
};

void PaintCoat(const TextLayout& layout, const Coat& coat, const PaintContext& context, UiMesh& mesh) {
    const float rasterScale = RasterScale(context.pixelScale, context.restingScale);
    for (const PlacedGlyph& placed : layout.glyphs) {
        const float pixels = std::clamp(std::round(placed.size * rasterScale * 2) / 2, 1.0f, kLargestGlyph);
        const AtlasEntry& entry = Atlas::Get().Find(placed.glyph, pixels, (placed.weight + coat.spread) * pixels);
        const float unitsPerPixel = placed.size / pixels;
        const Vector2 pen = context.rect.min + placed.pen + coat.offset * placed.size;
        const bool isTagged = coat.takesTagColors && placed.color;
        const Color color = isTagged ? placed.color->WithAlpha(placed.color->a * coat.color.a) : coat.color;
        mesh.AddRect({pen + entry.pixels.min * unitsPerPixel, entry.pixels.size * unitsPerPixel}, entry.region, color);
    }
}

}  // namespace

struct Text::Cache {
    CachedLayout inRect;
    CachedLayout unwrapped;
    CachedLayout wrapped;
};

Text::Text() : cache_(std::make_unique<Cache>()) {}

Text::~Text() = default;

float Text::PreferredWidth() const {
    return cache_->unwrapped.For(*this, Vector2(kUnbounded)).extent.x;
}

float Text::PreferredHeight() const {
    return cache_->wrapped.For(*this, {Transform().Size().x, kUnbounded}).extent.y;
}

const TextLayout& Text::Layout() const {
    return cache_->inRect.For(*this, Transform().Size());
}

Rect Text::InkBox() const {
    const Rect rect = Transform().LocalRect();
    const Vector2 extent = Layout().extent;
    return {rect.min + (rect.size - extent) * PointOf(style.alignment), extent};
}

Rect Text::Reach(const Rect& /*rect*/) const {
    const Rect ink = InkBox();
    return {ink.min - style.size / 2, ink.size + style.size};
}

LayoutSize Text::Measure(UiAxis axis) const {
    return {.preferred = axis == kHorizontal ? PreferredWidth() : PreferredHeight()};
}

void Text::Paint(const PaintContext& context, UiMesh& mesh) const {
    const TextLayout& layout = cache_->inRect.For(*this, context.rect.size);
    // Overlapping coats add up, so those behind have to fade faster than the face, or a fading text turns dark.
    const Color fade = kWhite.WithAlpha(color.a * Square(color.a * context.groupAlpha));
    if (shadow.offset != Vector2(0))
        PaintCoat(layout, {shadow.color * fade, outline.width, shadow.offset}, context, mesh);
    if (outline.width > 0) PaintCoat(layout, {outline.color * fade, outline.width}, context, mesh);
    PaintCoat(layout, {.color = color, .takesTagColors = true}, context, mesh);
}

}  // namespace orb
