#include "engine/render/material.h"

#include <stdexcept>

namespace orb {
namespace {

// Being noreturn, it lets the lookups end in this call with no value to return after it.
[[noreturn]] void ThrowUnknown(const std::string& type, std::string_view name) {
    throw std::invalid_argument("A material has no " + type + " named " + std::string(name));
}

Color Material::*ColorNamed(std::string_view name) {
    if (name == "_Color") return &Material::color;
    if (name == "_TintColor") return &Material::tint;
    if (name == "_EmissionColor") return &Material::emission;
    ThrowUnknown("colour", name);
}

float Material::*FloatNamed(std::string_view name) {
    if (name == "_Saturation") return &Material::saturation;
    if (name == "_Gloss") return &Material::gloss;
    if (name == "_Metallic") return &Material::metallic;
    ThrowUnknown("number", name);
}

void RequireTextureNamed(std::string_view name) {
    if (name != "_MainTex" && name != "_Tex") ThrowUnknown("texture", name);
}

}  // namespace

Color Material::GetColor(std::string_view name) const {
    return this->*ColorNamed(name);
}

void Material::SetColor(std::string_view name, const Color& value) {
    this->*ColorNamed(name) = value;
}

float Material::GetFloat(std::string_view name) const {
    return this->*FloatNamed(name);
}

void Material::SetFloat(std::string_view name, float value) {
    this->*FloatNamed(name) = value;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    RequireTextureNamed(name);
    return texture;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    RequireTextureNamed(name);
    texture = std::move(value);
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    RequireTextureNamed(name);
    return textureOffset;
}

void Material::SetTextureOffset(std::string_view name, Vector2 value) {
    RequireTextureNamed(name);
    textureOffset = value;
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    RequireTextureNamed(name);
    return textureScale;
}

void Material::SetTextureScale(std::string_view name, Vector2 value) {
    RequireTextureNamed(name);
    textureScale = value;
}

std::string_view Material::GetTag(std::string_view name) const {
    // The first entry wins if a tag is listed twice. The result points into the material's own
    // strings, so it must not outlive a change to them.
    for (const auto& [tag, value] : tags) {
        if (tag == name) return value;
    }
    return {};
}

Color Material::TintedColor() const {
    return color * tint;
}

const Material* ReplacementShader::Replace(const Material& original, std::string_view tag) const {
    for (const SubShader& subShader : subShaders) {
        // Sub-shaders are tried in order. With values "A" and "B", a material tagged "B" gets the
        // second and one tagged "C" gets null. A material without the tag matches an empty value.
        if (tag.empty() || original.GetTag(tag) == subShader.tagValue) return &subShader.material;
    }
    return nullptr;
}

}  // namespace orb
