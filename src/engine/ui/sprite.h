#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/alignment.h"

namespace orb {

class Bitmap;
struct PaintContext;
struct SpriteSource;
class Texture;
struct TextureRegion;

/// A picture for an `Image`; a cheap value to copy and compare. Its pixels are made only when it is drawn, at the
/// size at which it is shown.
///
/// A sprite with a border is nine-sliced: its corners keep their size and the rest stretches. An SVG gives its
/// border on the root element, in the units of its width and height: data-slice="ALL", "SIDES ENDS" or
/// "LEFT RIGHT TOP BOTTOM".
class Sprite {
public:
    using Painter = std::function<Bitmap(int width, int height)>;

    /// No picture: an image without one is a plain rectangle.
    Sprite() = default;
    /// "icons/coin" is assets/art/icons/coin.svg. A missing file is a `FatalError`.
    explicit Sprite(std::string_view name);
    /// Shows the texture as it is at each moment, a render texture too. It takes a draw call of its own.
    explicit Sprite(std::shared_ptr<Texture> texture);
    /// From an SVG document made in code. Equal documents give the same sprite.
    static Sprite FromSvg(const std::string& document);
    /// From pixels made on demand. `paint` is told the size wanted, but may answer with another.
    static Sprite FromPainter(Vector2 size, Painter paint);
    /// From pixels made on demand at its native size, in pixels, however large it is shown: for a soft picture that
    /// gains nothing from more. It is then painted only once for every size.
    static Sprite FromPixels(Vector2 size, std::function<Bitmap()> paint);

    Sprite WithBorder(const Padding& border) const;

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Sprite& other) const { return source_ == other.source_; }

    /// Empty unless it came from a file.
    std::string Name() const;
    /// Its native size, in canvas units.
    Vector2 Size() const;
    const Padding& Border() const { return border_; }
    bool IsSliced() const { return border_.Total() != Vector2(0); }

    /// For graphics: the pixels with which to show it at `scale` pixels to each of its own units, greyed or not as
    /// the context says.
    TextureRegion RegionAt(Vector2 scale, const PaintContext& context) const;

private:
    explicit Sprite(std::shared_ptr<const SpriteSource> source);

    std::shared_ptr<const SpriteSource> source_;
    Padding border_;
};

}  // namespace orb
