/*
 * Keeps pictures in memory until they are needed and then moves them to GL. Painting and SetPixels
 * only queue patches; Bind paints, allocates, uploads in queue order and rebuilds mipmaps, in that
 * sequence. Later patches land on top of earlier ones, so a painted picture goes to the front of
 * the queue. Alpha is multiplied in at upload, and the queued pixels are released afterwards.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>
// The extensions build on the core header.
#include <GLES2/gl2ext.h>

#include "engine/core/side_by_side.h"
#include "engine/render/gl/capabilities.h"

namespace orb {
namespace {

void Premultiply(Bitmap& bitmap) {
    for (Color32& pixel : bitmap.Pixels()) {
        // Adding 127 rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
        const auto scale = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}

void SetSampling(const TextureOptions& options) {
    const GLint wrap = options.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const bool smooth = options.filter == TextureFilter::Bilinear;
    const GLint near = smooth ? GL_LINEAR : GL_NEAREST;
    const GLint far = smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, near);
    // Magnifying has no mipmap modes in GL, so the mipmap filter goes to the minifying side alone.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? far : near);

    const float anisotropy = std::min<float>(options.anisotropy, gl::Capabilities::Get().maxAnisotropy);
    if (anisotropy > 1) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
}

bool IsRedGreen(const TextureOptions& options) {
    return options.format == TextureFormat::RedGreen;
}

}  // namespace

// GL refuses storage with a side of 0, so each side is at least 1.
Texture::Texture(int width, int height, const TextureOptions& options)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), options_(options) {}

Texture::Texture(Bitmap pixels, const TextureOptions& options) : Texture(pixels.Width(), pixels.Height(), options) {
    SetPixels(0, 0, std::move(pixels));
}

Texture::Texture(int width, int height, std::function<Bitmap()> paint, const TextureOptions& options)
    : Texture(width, height, options) {
    paint_ = std::move(paint);
}

TexturePtr Texture::FromSvgAsset(const std::string& asset, int width, int height, const TextureOptions& options) {
    // Captures by value, because it runs long after these parameters are gone.
    const auto paint = [=] { return Bitmap::FromSvgAsset(asset, width, height); };
    return std::make_shared<Texture>(width, height, paint, options);
}

void Texture::PaintSideBySide(std::span<Texture* const> textures) {
    constexpr int kThreads = 4;
    std::vector<Texture*> waiting(textures.begin(), textures.end());
    std::erase_if(waiting, [](const Texture* texture) { return !texture->AwaitsPainting(); });
    // One texture may be named more than once.
    std::ranges::sort(waiting);
    // Unique drops neighbours only, hence the sort. A texture left in twice would have its paint
    // run on two threads at once.
    waiting.erase(std::ranges::unique(waiting).begin(), waiting.end());
    std::vector<Bitmap> pictures(waiting.size());
    // Each task writes to its own slot of a vector sized beforehand, so no lock is needed. The
    // textures themselves are changed afterwards, on the calling thread.
    RunSideBySide(static_cast<int>(waiting.size()), kThreads, [&](int i) { pictures[i] = waiting[i]->paint_(); });
    for (size_t i = 0; i < waiting.size(); ++i) {
        waiting[i]->paint_ = nullptr;
        // At the front, so that patches set before the painting still cover it.
        waiting[i]->patches_.insert(waiting[i]->patches_.begin(), {0, 0, std::move(pictures[i])});
    }
}

void Texture::SetPixels(int x, int y, Bitmap pixels) {
    // A waiting patch that the new one hides completely is dropped, so repeated updates between
    // two draws do not pile up. Larger ones stay, since part of them still shows.
    std::erase_if(patches_, [&](const Patch& old) {
        return old.x == x && old.y == y && old.pixels.Width() <= pixels.Width() &&
               old.pixels.Height() <= pixels.Height();
    });
    patches_.push_back({x, y, std::move(pixels)});
}

void Texture::Bind() {
    if (paint_) patches_.insert(patches_.begin(), {0, 0, std::exchange(paint_, nullptr)()});
    // Must be asked before Name is called, which brings the object into being.
    const bool fresh = !object_.Exists();
    glBindTexture(GL_TEXTURE_2D, object_.Name());
    // One patch that covers everything makes clearing needless, even if others lie above or below
    // it.
    if (fresh) Allocate(std::ranges::any_of(patches_, [&](const Patch& patch) { return Covers(patch); }));
    for (Patch& patch : std::exchange(patches_, {})) Upload(patch);
    // Comes last, because both allocating and uploading mark the mipmaps stale. One rebuild then
    // serves all the patches.
    if (std::exchange(mipmapsStale_, false)) glGenerateMipmap(GL_TEXTURE_2D);
}

bool Texture::Covers(const Patch& patch) const {
    return patch.x <= 0 && patch.y <= 0 && patch.x + patch.pixels.Width() >= width_ &&
           patch.y + patch.pixels.Height() >= height_;
}

void Texture::Allocate(bool filled) {
    // The bit width counts the halvings down to 1: a longer side of 256 gives 9 levels, and so
    // does 300.
    const int levels = options_.mipmaps ? std::bit_width(static_cast<unsigned>(std::max(width_, height_))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, IsRedGreen(options_) ? GL_RG8 : GL_RGBA8, width_, height_);
    SetSampling(options_);
    MarkMipmapsStale();
    if (filled) return;

    // GL leaves new storage undefined. Clearing it row by row needs no second copy of a large atlas.
    const std::vector<Color32> row(width_);
    const GLenum format = IsRedGreen(options_) ? GL_RG : GL_RGBA;
    for (int y = 0; y < height_; ++y) {
        // Red and green take two bytes a texel where the row holds four, so the same row is long
        // enough for either format.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width_, 1, format, GL_UNSIGNED_BYTE, row.data());
    }
}

void Texture::Upload(Patch& patch) {
    if (IsRedGreen(options_)) throw std::logic_error("A texture of red and green is drawn into, not given pixels");
    // Clips the patch to the texture. One 10 wide at x = -3 starts at 0 with width 7, and reading
    // begins at its own column 3.
    const int left = std::max(patch.x, 0);
    const int bottom = std::max(patch.y, 0);
    const int width = std::min(patch.x + patch.pixels.Width(), width_) - left;
    const int height = std::min(patch.y + patch.pixels.Height(), height_) - bottom;
    if (width <= 0 || height <= 0) return;

    // Changes the patch in place, which is sound because a patch leaves the queue before its
    // upload and is uploaded once.
    Premultiply(patch.pixels);
    // A clipped patch is narrower than its rows in memory, so GL must be told the full row length
    // to find the next one. It is set back to 0 below because the setting outlives this call and
    // would skew other uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, patch.pixels.Width());
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    &patch.pixels.At(left - patch.x, bottom - patch.y));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    MarkMipmapsStale();
}

}  // namespace orb
