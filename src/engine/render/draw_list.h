#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/texture.h"

namespace orb {

struct DrawVertex {
    Vector3 position;
    Vector2 uv;
    Color32 color;  ///< Premultiplied: see `Premultiplied`.
};

/// The colour with its alpha multiplied in, as a vertex wants it.
constexpr Color32 Premultiplied(const Color& color) {
    return ToColor32((color * Clamp01(color.a)).WithAlpha(color.a));
}

enum class DrawBlend { Normal, Additive };

/// How the triangles that are added to a draw list are painted.
struct DrawStyle {
    TexturePtr texture;  ///< None is plain white.
    /// In the list's own space. A list seen at an angle is clipped to the box around this on the screen.
    std::optional<Rect> clip;
    DrawBlend blend = DrawBlend::Normal;
};

/// Textured, coloured triangles that are painted in the order given, on both sides. Neighbours with the same
/// texture and clip share one draw call, whatever their blend.
class DrawList {
public:
    struct Command {
        TexturePtr texture;
        std::optional<Rect> clip;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    /// Empties the list but keeps its memory.
    void Clear();
    bool IsEmpty() const { return indices_.empty(); }

    /// `indices` count from the first of `vertices`.
    void AddTriangles(const DrawStyle& style, std::span<const DrawVertex> vertices, std::span<const uint32_t> indices);
    /// The corners go round the quad.
    void AddQuad(const DrawStyle& style, const std::array<DrawVertex, 4>& corners);
    /// A rectangle at z = 0 that shows the part `uv` of the texture.
    void AddRect(const DrawStyle& style, const Rect& rect, const Color& color, const Rect& uv = {{0, 0}, {1, 1}});

    std::span<const DrawVertex> Vertices() const { return vertices_; }
    std::span<const uint32_t> Indices() const { return indices_; }
    std::span<const Command> Commands() const { return commands_; }

    /// Set by its maker when something in it hides the whole screen, so that the scene behind need not be drawn.
    bool hidesScreen = false;

private:
    std::vector<DrawVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Command> commands_;
};

}  // namespace orb
