#include "engine/render/bitmap.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <regex>
#include <stdexcept>

#include <SDL_image.h>

#include "engine/assets/asset_files.h"
#include "engine/core/side_by_side.h"

namespace orb {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface, const std::string& failure) {
    if (!surface) throw std::runtime_error(failure + ": " + SDL_GetError());
    return {surface, SDL_FreeSurface};
}

/// SDL counts rows from the top.
uint8_t* RowFromBottom(const SDL_Surface& surface, int y) {
    return static_cast<uint8_t*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch;
}

Bitmap ToBitmap(SDL_Surface* loaded, const std::string& failure) {
    Surface rgba = Own(loaded, failure);
    // A drawn SVG comes in this format already, and a needless copy of a large one costs megabytes at its peak.
    if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = Own(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0), failure);
    }
    Bitmap bitmap(rgba->w, rgba->h);
    if (bitmap.IsEmpty()) throw std::runtime_error(failure + ": it has no size");
    for (int y = 0; y < rgba->h; ++y) {
        std::copy_n(reinterpret_cast<const Color32*>(RowFromBottom(*rgba, y)), rgba->w, &bitmap.At(0, y));
    }
    return bitmap;
}

/// In a gradient that spans its shape, y2="1" means 100 %, but SDL_image takes it for one pixel.
/// This rewrites it as y2="1e2%".
std::string WithGradientsInPercent(std::string document) {
    static const std::regex kFraction(R"((\s(?:[xy][12]|[cf][xy]|r)=["'][-.\d]+)(["']))");
    for (size_t at = 0; (at = document.find("Gradient", at + 1)) != std::string::npos;) {
        const std::string tag = document.substr(at, document.find_first_of("<>", at) - at);
        if (tag.find("userSpaceOnUse") == std::string::npos) {
            document.replace(at, tag.size(), std::regex_replace(tag, kFraction, "$1e2%$2"));
        }
    }
    return document;
}

Bitmap RasteriseSvg(std::string_view source, int width, int height, const std::string& failure) {
    const std::string document = WithGradientsInPercent(std::string(source));
    if (document.find("<svg") == std::string_view::npos) throw std::runtime_error(failure + ": it is no SVG");
    SDL_RWops* stream = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    SDL_Surface* surface = stream ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr;
    if (stream) SDL_RWclose(stream);
    return ToBitmap(surface, failure);
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(static_cast<size_t>(width_) * height_, fill) {}

Bitmap Bitmap::Generate(int width, int height, const std::function<Color(Vector2)>& paint) {
    // Pictures painted pixel by pixel took tens of milliseconds each in the frame that first showed them. Each pixel
    // stands alone, so bands of rows can be painted side by side; a small picture is not worth a thread.
    constexpr int kPixelsPerBand = 16384;
    constexpr int kMostBands = 4;
    const int bands = std::clamp(width * height / kPixelsPerBand, 1, kMostBands);
    Bitmap bitmap(width, height);
    RunSideBySide(bands, bands, [&](int band) {
        for (int y = height * band / bands; y < height * (band + 1) / bands; ++y) {
            for (int x = 0; x < width; ++x)
                bitmap.At(x, y) = ToColor32(paint((Vector2(x, y) + 0.5f) / Vector2(width, height)));
        }
    });
    return bitmap;
}

Bitmap Bitmap::LoadPng(const std::string& path) {
    return ToBitmap(IMG_Load(path.c_str()), "Cannot read the picture " + path);
}

Bitmap Bitmap::FromSvg(std::string_view document, int width, int height) {
    return RasteriseSvg(document, width, height, "Cannot draw an SVG document");
}

Bitmap Bitmap::FromSvgAsset(const std::string& asset, int width, int height) {
    return RasteriseSvg(AssetFiles::Read(asset), width, height, "Cannot draw the asset " + asset);
}

void Bitmap::SavePng(const std::string& path) const {
    const std::string failure = "Cannot write the picture " + path;
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32), failure);
    for (int y = 0; y < height_ && width_ > 0; ++y) {
        std::memcpy(RowFromBottom(*surface, y), &pixels_[y * width_], width_ * sizeof(Color32));
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) throw std::runtime_error(failure + ": " + SDL_GetError());
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    for (int row = 0; row < source.height_; ++row) {
        for (int column = 0; column < source.width_; ++column) {
            if (Contains(x + column, y + row)) At(x + column, y + row) = source.At(column, row);
        }
    }
}

}  // namespace orb
