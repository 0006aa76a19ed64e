#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/gl/gl_object.h"

namespace orb {

enum class TextureWrap { Clamp, Repeat };
enum class TextureFilter { Point, Bilinear };
/// What a texel holds. Red and green alone take half the memory, for a map that a camera or a painter draws and that
/// needs no more; such a texture takes no pixels.
enum class TextureFormat { Rgba, RedGreen };

struct TextureOptions {
    TextureWrap wrap = TextureWrap::Clamp;
    TextureFilter filter = TextureFilter::Bilinear;
    TextureFormat format = TextureFormat::Rgba;
    bool mipmaps = false;
    /// Above 1, keeps the picture crisp at grazing angles where the driver does that cheaply.
    int anisotropy = 1;
};

/// For a pattern that repeats over a surface in the world.
inline constexpr TextureOptions kSurfaceTexture{.wrap = TextureWrap::Repeat, .mipmaps = true, .anisotropy = 8};
/// For one picture that is seen at many sizes, such as a particle.
inline constexpr TextureOptions kSpriteTexture{.mipmaps = true};

/// A picture to draw with; (0, 0) is its bottom-left corner. It needs no GL until it is first drawn, and keeps
/// no pixels in memory after that. Shaders see it with its alpha multiplied in.
class Texture {
public:
    /// A transparent one, to be filled with `SetPixels`.
    Texture(int width, int height, const TextureOptions& options = {});
    explicit Texture(Bitmap pixels, const TextureOptions& options = {});
    /// `paint` runs when the texture is first drawn, so a game that draws nothing never pays for it.
    Texture(int width, int height, std::function<Bitmap()> paint, const TextureOptions& options = {});
    virtual ~Texture() = default;

    /// An SVG asset, rasterised when first drawn. The size should have the document's shape.
    static std::shared_ptr<Texture> FromSvgAsset(const std::string& asset, int width, int height,
                                                 const TextureOptions& options = kSurfaceTexture);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const TextureOptions& Options() const { return options_; }

    /// Whether it has a `paint` that has not run yet.
    bool AwaitsPainting() const { return paint_ != nullptr; }
    /// Whether its next `Bind` has anything to paint, upload or mipmap.
    bool AwaitsUpload() const { return paint_ || !object_.Exists() || !patches_.empty() || mipmapsStale_; }
    /// Runs the `paint` of each that awaits it, several at once, so that a frame that first draws many such textures
    /// takes a fraction of the time. Each `paint` must then change nothing but its own picture.
    static void PaintSideBySide(std::span<Texture* const> textures);

    /// Replaces the part whose bottom-left corner is (x, y). What falls outside is left out.
    void SetPixels(int x, int y, Bitmap pixels);

    /// For the renderer: uploads what is waiting and binds the texture to the active unit.
    void Bind();

protected:
    unsigned GlName() { return object_.Name(); }
    void MarkMipmapsStale() { mipmapsStale_ = options_.mipmaps; }

private:
    struct Patch {
        int x;
        int y;
        Bitmap pixels;
    };

    bool Covers(const Patch& patch) const;
    /// `filled`: a patch waiting covers it all, so that what GL leaves in new storage is never seen.
    void Allocate(bool filled);
    void Upload(Patch& patch);

    int width_;
    int height_;
    TextureOptions options_;
    std::function<Bitmap()> paint_;
    std::vector<Patch> patches_;
    bool mipmapsStale_ = false;
    gl::Object object_{gl::Object::Kind::Texture};
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace orb
