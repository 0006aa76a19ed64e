/*
 * Reads the size, view box and slice border from an SVG's root tag, and draws the picture at a
 * requested size. The constructor cuts those attributes out of the text, so that RasteriseRows can
 * put a root tag of its own before the rest. Rasterise splits large pictures into bands, which
 * differ in the height and view box written into that tag.
 */
#include "engine/ui/drawing/svg_document.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

#include <fmt/core.h>

#include "engine/core/fatal_error.h"
#include "engine/core/side_by_side.h"
#include "engine/render/bitmap.h"

namespace orb {
namespace {

constexpr std::string_view kRootTag = "<svg";

/// Cuts an attribute out of the tag that the text begins in, and returns the numbers in its value.
std::vector<float> TakeNumbers(std::string& text, const std::string& attribute) {
    const std::string prefix = attribute + "=";
    // Starts at 1 so that there is a character before the match. It must be white space, or
    // "width" would be found inside "stroke-width".
    size_t start = text.find(prefix, 1);
    while (start != std::string::npos && !std::isspace(static_cast<unsigned char>(text[start - 1]))) {
        start = text.find(prefix, start + 1);
    }
    // A missing attribute gives npos, which is never less than the other position, so it ends here
    // as well. So does one found beyond the tag, in a child element.
    if (start >= text.find('>')) return {};

    const size_t open = start + prefix.size();
    // Looks for the same quote that opened the value, single or double.
    const size_t close = text.find(text[open], open + 1);
    std::string value = text.substr(open + 1, close - open - 1);
    text.erase(start, close + 1 - start);

    std::ranges::replace(value, ',', ' ');
    std::vector<float> numbers;
    std::istringstream stream(value);
    for (float number; stream >> number;) numbers.push_back(number);
    return numbers;
}

Padding ToBorder(const std::string& name, const std::vector<float>& numbers) {
    switch (numbers.size()) {
        case 0: return {};
        case 1: return Padding::All(numbers[0]);
        case 2: return Padding::Symmetric(numbers[0], numbers[1]);
        case 4: return {numbers[0], numbers[1], numbers[2], numbers[3]};
        default: throw FatalError{"The data-slice of the sprite " + name + " needs one, two or four numbers"};
    }
}

}  // namespace

SvgDocument::SvgDocument(const std::string& name, const std::string& text) {
    if (const size_t root = text.find(kRootTag); root != std::string::npos) rest_ = text.substr(root + kRootTag.size());
    const auto width = TakeNumbers(rest_, "width");
    const auto height = TakeNumbers(rest_, "height");
    auto box = TakeNumbers(rest_, "viewBox");
    // The value is dropped; it is cut out because RasteriseRows writes this attribute itself, and
    // a tag may not hold it twice.
    TakeNumbers(rest_, "preserveAspectRatio");
    border_ = ToBorder(name, TakeNumbers(rest_, "data-slice"));

    if (!width.empty() && !height.empty()) {
        size_ = {width[0], height[0]};
    } else if (box.size() == 4) {
        size_ = {box[2], box[3]};
    }
    if (size_.x <= 0 || size_.y <= 0) throw FatalError{"The sprite " + name + " is no SVG document with a size"};
    // Without four numbers, one drawing unit is one unit of the size.
    if (box.size() != 4) box = {0, 0, size_.x, size_.y};
    viewBox_ = {box[0], box[1], box[2], box[3]};
}

Bitmap SvgDocument::Rasterise(int width, int height) const {
    // A picture of a screen's width took tens of milliseconds in the frame that first showed it. Its rows stand
    // alone, so bands of them can be drawn side by side, each through a view box of its own that is stretched alike.
    constexpr int kPixelsPerBand = 32768;
    constexpr int kMostBands = 4;
    // 128 by 128 pixels give 0, raised to 1 band; 256 by 256 give 2; 512 by 512 give 8, held to 4.
    const int bands = std::clamp(width * height / kPixelsPerBand, 1, kMostBands);
    if (bands == 1) return RasteriseRows(width, height, 0, height);
    Bitmap picture(width, height);
    RunSideBySide(bands, bands, [&](int band) {
        // Multiplying before dividing makes the bands meet: 101 rows in 4 bands part at 0, 25, 50,
        // 75 and 101.
        const int top = height * band / bands;
        const int bottom = height * (band + 1) / bands;
        // Bands count from the top but are pasted by their distance from the bottom. They share no
        // rows.
        picture.Paste(RasteriseRows(width, height, top, bottom), 0, height - bottom);
    });
    return picture;
}

Bitmap SvgDocument::RasteriseRows(int width, int height, int top, int bottom) const {
    const auto [left, boxTop, boxWidth, boxHeight] = viewBox_;
    const float unitsPerRow = boxHeight / static_cast<float>(height);
    // The tag is left open, since rest_ brings its other attributes and the closing bracket. For a
    // view box 24 high and 256 rows, rows 128 to 256 get a view box that starts 12 lower and is 12
    // high.
    return Bitmap::FromSvg(
        fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"{})", width,
                    bottom - top, left, boxTop + unitsPerRow * static_cast<float>(top), boxWidth,
                    unitsPerRow * static_cast<float>(bottom - top), rest_));
}

}  // namespace orb
