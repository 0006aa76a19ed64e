/*
 * Gathers triangles into one vertex array and one index array, with commands that each cover a run
 * of indices. Everything goes through `AddTriangles`, which lengthens the last command when
 * texture and clip match and opens a new one otherwise.
 */
#include "engine/render/draw_list.h"

namespace orb {

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    hidesScreen = false;
}

void DrawList::AddTriangles(const DrawStyle& style, std::span<const DrawVertex> vertices,
                            std::span<const uint32_t> indices) {
    if (indices.empty()) return;
    // Only the last command is compared, since joining an earlier one would change the painting
    // order: textures A, B, A make three commands.
    if (commands_.empty() || commands_.back().texture != style.texture || commands_.back().clip != style.clip) {
        commands_.push_back({style.texture, style.clip, static_cast<uint32_t>(indices_.size())});
    }
    commands_.back().indexCount += indices.size();

    // Taken before the vertices are added: a second quad's 0, 1, 2 become 4, 5, 6.
    const auto first = static_cast<uint32_t>(vertices_.size());
    for (const uint32_t index : indices) indices_.push_back(first + index);
    for (DrawVertex vertex : vertices) {
        // Premultiplied colour without alpha adds its light and hides nothing.
        if (style.blend == DrawBlend::Additive) vertex.color.a = 0;
        vertices_.push_back(vertex);
    }
}

void DrawList::AddQuad(const DrawStyle& style, const std::array<DrawVertex, 4>& corners) {
    static constexpr uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(style, corners, kIndices);
}

void DrawList::AddRect(const DrawStyle& style, const Rect& rect, const Color& color, const Rect& uv) {
    const Color32 pixel = Premultiplied(color);
    const auto corner = [&](float x, float y) {
        return DrawVertex{Vector3(rect.min + rect.size * Vector2(x, y), 0), uv.min + uv.size * Vector2(x, y), pixel};
    };
    AddQuad(style, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

}  // namespace orb
