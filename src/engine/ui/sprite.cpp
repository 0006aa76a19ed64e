/*
 * Turns a name, an SVG document, a painting function or a texture into a shared source, and asks
 * the atlas for pixels only when a graphic calls `RegionAt`. Copies of a sprite share its source
 * and compare equal by that pointer. The two caches, one by file name and one by document text,
 * therefore make equal requests give equal sprites, and they keep their entries until the program
 * ends.
 */
#include "engine/ui/sprite.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include <glm/common.hpp>

#include "engine/assets/asset_files.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/drawing/sprite_source.h"
#include "engine/ui/drawing/svg_document.h"
#include "engine/ui/graphic.h"

namespace orb {
namespace {

using SourcePtr = std::shared_ptr<const SpriteSource>;

constexpr float kLargestSide = 2048;

/// Past the screen's longer side, more pixels add no detail that can be seen at once, only memory and time: a
/// picture in the world that the camera rushes towards would otherwise be painted anew at ever larger sizes.
Vector2 Affordable(Vector2 pixels) {
    // The innermost limit of 1 keeps the bounds of the clamp in order even when the screen reports
    // no size. On a 1920 by 1080 screen, a wish for 3840 by 960 is twice too long and becomes 1920
    // by 480; a side that rounds to 0 still gets one pixel.
    const float longest = std::min(kLargestSide, std::max<float>(std::max(Screen::Width(), Screen::Height()), 1));
    const float excess = std::max(pixels.x, pixels.y) / longest;
    return glm::clamp(glm::round(excess > 1 ? pixels / excess : pixels), 1.0f, longest);
}

SourcePtr MakeSource(std::string name, Vector2 size, Sprite::Painter paint, TexturePtr texture, Padding border = {}) {
    return std::make_shared<SpriteSource>(std::move(name), size, std::move(paint), std::move(texture), border);
}

SourcePtr MakeSvgSource(const std::string& name, const SvgDocument& svg) {
    // Captured by value, because the painter lives on in the source after the caller's document is
    // gone.
    const auto paint = [svg](int width, int height) { return svg.Rasterise(width, height); };
    return MakeSource(name, svg.Size(), paint, nullptr, svg.Border());
}

SourcePtr FileSource(const std::string& name) {
    static std::unordered_map<std::string, SourcePtr> sources;
    // If reading the file throws, the entry stays null, so the next request for that name tries
    // again.
    SourcePtr& source = sources[name];
    if (!source) source = MakeSvgSource(name, SvgDocument(name, AssetFiles::Read("art/" + name + ".svg")));
    return source;
}

}  // namespace

// The border is read from the member, as the parameter has been moved from by then; this needs
// `source_` to be declared before `border_`, and a source that is not null.
Sprite::Sprite(SourcePtr source) : source_(std::move(source)), border_(source_->border) {}

Sprite::Sprite(std::string_view name) : Sprite(FileSource(std::string(name))) {}

Sprite::Sprite(TexturePtr texture) {
    if (!texture) return;
    // Read before the texture is moved away. Each call makes a source of its own, so two sprites
    // of one texture are not equal.
    const Vector2 size(texture->Width(), texture->Height());
    source_ = MakeSource("", size, nullptr, std::move(texture));
}

Sprite Sprite::FromSvg(const std::string& document) {
    static std::unordered_map<std::string, SourcePtr> sources;
    SourcePtr& source = sources[document];
    if (!source) source = MakeSvgSource("", SvgDocument(document, document));
    return Sprite(source);
}

Sprite Sprite::FromPainter(Vector2 size, Painter paint) {
    return Sprite(MakeSource("", size, std::move(paint), nullptr));
}

Sprite Sprite::FromPixels(Vector2 size, std::function<Bitmap()> paint) {
    const auto painter = [paint = std::move(paint)](int, int) { return paint(); };
    return Sprite(std::make_shared<SpriteSource>("", size, painter, nullptr, Padding{}, /*atNativeSize=*/true));
}

Sprite Sprite::WithBorder(const Padding& border) const {
    // The copy keeps the source, so it uses the same pixels and still equals the sprite without
    // the border.
    Sprite sliced = *this;
    sliced.border_ = border;
    return sliced;
}

std::string Sprite::Name() const {
    return source_ ? source_->name : "";
}

Vector2 Sprite::Size() const {
    return source_ ? source_->size : Vector2(0);
}

TextureRegion Sprite::RegionAt(Vector2 scale, const PaintContext& context) const {
    if (!source_) return Atlas::Get().White();
    // A texture bypasses the atlas, so neither the scale nor the context affects it.
    if (source_->texture) return {source_->texture};
    const auto step = [&](float shown) { return context.inWorld ? WorldRasterScale(shown) : RasterScale(shown); };
    const Vector2 pixels =
        source_->atNativeSize ? source_->size : source_->size * Vector2(step(scale.x), step(scale.y));
    return Atlas::Get().Find(*source_, Affordable(pixels), context.grey, context.inWorld);
}

}  // namespace orb
