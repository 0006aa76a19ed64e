#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace orb {

/// A picture in memory. Row 0 is the bottom one, as on the screen, and alpha is not multiplied in.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {});

    /// Asks `paint` for the colour at the middle of each pixel, as a point from (0, 0) to (1, 1). A large bitmap is
    /// painted by several threads at once, so `paint` must change nothing.
    static Bitmap Generate(int width, int height, const std::function<Color(Vector2)>& paint);
    /// Throws, naming the file, when it is missing or is no picture.
    static Bitmap LoadPng(const std::string& path);
    /// Rasterises an SVG document at the largest size that keeps its shape and fits the given one. A side
    /// of 0 sets no limit; with both 0 it has the document's own size. Throws when the text is no SVG.
    static Bitmap FromSvg(std::string_view document, int width = 0, int height = 0);
    /// The same for an SVG file among the assets, such as "icons/coin.svg".
    static Bitmap FromSvgAsset(const std::string& asset, int width = 0, int height = 0);

    /// Throws, naming the file, when it cannot be written.
    void SavePng(const std::string& path) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsEmpty() const { return pixels_.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Color32& At(int x, int y) { return pixels_[y * width_ + x]; }
    Color32 At(int x, int y) const { return pixels_[y * width_ + x]; }
    std::span<Color32> Pixels() { return pixels_; }
    std::span<const Color32> Pixels() const { return pixels_; }

    /// Copies `source` in with its bottom-left corner at (x, y). What falls outside is left out.
    void Paste(const Bitmap& source, int x, int y);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
};

}  // namespace orb
