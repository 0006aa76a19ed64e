/*
 * Paints small white shapes in which only the alpha varies, each from a function over a square
 * from -1 to 1. A getter makes its texture on the first call and then returns that same pointer,
 * so neighbouring effects that use it can share a draw call.
 */
#include "engine/render/effect_textures.h"

namespace orb {
namespace {

constexpr int kPixels = 64;

/// `opacity` is given points from -1 to 1.
TexturePtr WhiteShape(float (*opacity)(Vector2)) {
    const auto paint = [opacity] {
        return Bitmap::Generate(kPixels, kPixels,
                                [&](Vector2 uv) { return kWhite.WithAlpha(opacity(uv * 2.0f - 1.0f)); });
    };
    return std::make_shared<Texture>(kPixels, kPixels, paint, kSpriteTexture);
}

float GlowAt(Vector2 point) {
    return Square(1 - glm::smoothstep(0.0f, 1.0f, length(point)));
}

}  // namespace

const TexturePtr& EffectTextures::Glow() {
    static const TexturePtr texture = WhiteShape(GlowAt);
    return texture;
}

const TexturePtr& EffectTextures::Dot() {
    static const TexturePtr texture =
        WhiteShape([](Vector2 point) { return 1 - glm::smoothstep(0.8f, 0.96f, length(point)); });
    return texture;
}

const TexturePtr& EffectTextures::Sparkle() {
    static const TexturePtr texture = WhiteShape([](Vector2 point) {
        // Powers below 1 pinch the star between its arms: (0.9, 0) gives 0.94, still partly
        // inside, while (0.5, 0.5) gives 1.37, outside.
        const float star = std::pow(std::abs(point.x), 0.55f) + std::pow(std::abs(point.y), 0.55f);
        return 1 - glm::smoothstep(0.85f, 1.05f, star) + GlowAt(point) * 0.5f;
    });
    return texture;
}

const TexturePtr& EffectTextures::Band() {
    // Ignores x, so the band runs unfaded from side to side.
    static const TexturePtr texture =
        WhiteShape([](Vector2 point) { return 1 - glm::smoothstep(0.35f, 1.0f, std::abs(point.y)); });
    return texture;
}

}  // namespace orb
