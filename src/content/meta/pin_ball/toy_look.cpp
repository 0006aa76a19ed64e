#include "content/meta/pin_ball/toy_look.h"

#include "content/kit/theme.h"
#include "engine/assets/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace orb::pinball {
namespace {

constexpr Vector3 kTowardLight{-0.4f, 0.62f, -0.67f};
constexpr Color kShade = Color::Hex(0x8a64b4);
/// The camera sees the sides that the sun does not reach.
constexpr float kBrightening = 1.4f;

}  // namespace

MeshPtr Toy(const MeshPtr& shape, float outline) {
    std::vector<Vertex> skin = shape->vertices;
    std::vector<Vertex> hull = shape->vertices;
    for (size_t i = 0; i < skin.size(); ++i) {
        const Color light = Lerp(kShade, kWhite, InverseLerp(-0.4f, 0.75f, dot(skin[i].normal, kTowardLight)));
        skin[i].color = ToColor32(ToColor(skin[i].color) * light);
        hull[i].position += hull[i].normal * outline;
        hull[i].color = ToColor32(kit::color::kInk);
    }
    // Inside out, so that only the part of the hull that is behind the shape is drawn.
    const std::vector<uint32_t>& faces = shape->submeshes.at(0);
    const std::vector<uint32_t> backFaces(faces.rbegin(), faces.rend());
    return MeshBuilder().AddTriangles(skin, faces).AddTriangles(hull, backFaces).Build();
}

MaterialPtr Lacquer(const Color& color) {
    return MakeMaterial(
        {.color = color, .tint = {kBrightening, kBrightening, kBrightening, 1}, .gloss = 0.25f, .hazy = false});
}

SceneObject& AddShape(SceneObject& parent, std::string name, const Vector3& place, MeshPtr mesh, MaterialPtr material) {
    SceneObject& shape = parent.AddChild(std::move(name), place);
    shape.Add<MeshRenderer>(std::move(mesh), std::move(material));
    return shape;
}

}  // namespace orb::pinball
