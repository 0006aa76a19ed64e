#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace orb {

class Texture;

enum class Blend { Opaque, Alpha, Additive };

/// How a surface looks. Content sets the fields: `MakeMaterial({.color = kGold, .gloss = 0.8f, .metallic = 1})`.
/// Renderers that share a mesh and a material are drawn in one call, so share them wherever you can.
struct Material {
    Color color = kWhite;              ///< "_Color"
    std::shared_ptr<Texture> texture;  ///< "_MainTex", or "_Tex"
    Vector2 textureScale{1, 1};
    Vector2 textureOffset{0, 0};
    Color tint = kWhite;       ///< "_TintColor": multiplies `color`, so that an effect can fade it.
    float saturation = 1;      ///< "_Saturation": 0 is grey.
    float gloss = 0;           ///< "_Gloss": mirrors the sky and the sun. Costs more per pixel than 0 does.
    float metallic = 0;        ///< "_Metallic": how far what a glossy surface mirrors takes its colour.
    Color emission = kBlack;   ///< "_EmissionColor": light of its own.
    bool vertexColors = true;  ///< Whether the mesh's colours, if it has any, multiply `color`.
    bool lit = true;           ///< False shows the colours as they are, with no sun and no shadow.
    bool hazy = true;          ///< False stays clear at any distance.
    bool doubleSided = false;
    Blend blend = Blend::Opaque;
    /// Names and values by which a `ReplacementShader` picks what to draw instead.
    std::vector<std::pair<std::string, std::string>> tags;

    /// The properties by the names above. A name that no property of that type has throws.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 value);
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 value);

    /// The empty text when it has no such tag.
    std::string_view GetTag(std::string_view name) const;
    /// `color` times `tint`.
    Color TintedColor() const;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

/// What `SceneCamera::RenderWithShader` draws in place of the scene's materials.
struct ReplacementShader {
    struct SubShader {
        std::string tagValue;
        Material material;
    };
    std::vector<SubShader> subShaders;

    /// The stand-in for a material whose `tag` has a sub-shader's value, else null. The empty tag gives
    /// everything the first sub-shader.
    const Material* Replace(const Material& original, std::string_view tag) const;
};

}  // namespace orb
