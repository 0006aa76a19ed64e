/*
 * Turns the rows of the "balls" table into items, textured models and icons. The table is read
 * once, on first use, and its rows pair a pattern with a palette and a finish. BallLook::At is the
 * shared source of colour: MaterialOf samples it over the whole sphere for the model's texture,
 * while IconAt samples the visible half and adds its own lighting, so the picture and the ball
 * agree.
 */
#include "content/meta/collections/ball_patterns.h"
#include "content/meta/collections/registration.h"
#include "content/meta/collections/table.h"
#include "engine/assets/assets.h"
#include "engine/assets/primitives.h"
#include "engine/render/effect_textures.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"

namespace orb::collections {
namespace {

struct BallLook {
    BallPattern pattern;
    Palette palette;
    float gloss;
    float metallic;

    Color At(const Vector3& direction, int look) const {
        return WithTrim(pattern(direction, palette), direction, look);
    }
};

BallLook ReadBall(const Row& row) {
    return {BallPatternNamed(row.at("pattern").get<std::string>()),
            {ColorsOf(row.at("colors"))},
            row.value("gloss", 1.0f),
            row.value("metallic", 0.0f)};
}

const Table<BallLook>& BallTable() {
    static const Table<BallLook> table("balls", ReadBall);
    return table;
}

/// Where a point of the sphere's texture lies on the sphere.
Vector3 DirectionOf(Vector2 uv) {
    const float radius = std::sin(uv.y * kPi);
    // The inverse of the texture's wrapping: uv (0.75, 0.5) gives (0, 0, -1), the middle of the
    // front, and uv.y = 0 gives the foot.
    return {radius * std::cos(uv.x * 2 * kPi), -std::cos(uv.y * kPi), radius * std::sin(uv.x * 2 * kPi)};
}

MaterialPtr MaterialOf(const BallLook& ball, int look) {
    constexpr int kWidth = 448, kHeight = 224;
    // `paint` keeps a reference to the ball, so the ball must outlive it. MakeBall passes a row of
    // the static table, which does.
    const auto paint = [&ball, look] {
        return Bitmap::Generate(kWidth, kHeight, [&](Vector2 uv) { return ball.At(DirectionOf(uv), look); });
    };
    const auto texture =
        std::make_shared<Texture>(kWidth, kHeight, paint, TextureOptions{.wrap = TextureWrap::Repeat, .mipmaps = true});
    return MakeMaterial({.texture = texture, .gloss = look > 0 ? 1 : ball.gloss, .metallic = ball.metallic});
}

void AddGlitter(SceneObject& model) {
    const ParticleSettings glitter{.loop = true,
                                   .rate = 14,
                                   .radius = 0.55f,
                                   .lifetime = {0.4f, 0.8f},
                                   .speed = {0.05f, 0.25f},
                                   .size = {0.14f, 0.3f},
                                   .colors = {kWhite, Color::Hex(0xffe98a)},
                                   .sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}}};
    model.Add<ParticleSystem>(glitter, MakeMaterial({.texture = EffectTextures::Sparkle(), .blend = Blend::Alpha}))
        .movesWithObject = true;
}

std::shared_ptr<Template> MakeBall(int id, int look) {
    // The material is made here, once, and captured, so all objects built from this template share
    // it.
    const auto build = [material = MaterialOf(BallTable().looks[id], look), look](SceneObject& root) {
        // The model that carries it rolls about z, and starts with its x towards the camera.
        SceneObject& model = root.AddChild("Model").SetLocalRotation(Euler(0, -90, 0));
        // A race shows several far ahead, where a full sphere would cost far more than its few pixels.
        model.Add<MeshRenderer>(Primitives::Sphere(), material).coarser = Primitives::CoarserSpheres();
        if (look == kBallLooks - 1) AddGlitter(model);
    };
    return std::make_shared<Template>(Template{BallTable().items[id].name, build});
}

Color IconAt(const BallLook& ball, int look, Vector2 point) {
    static const Vector3 kLight = Normalized(Vector3{-0.45f, 0.65f, -0.62f});
    // Spans a little more than the unit disc, leaving a thin margin for the soft edge. That edge
    // reaches zero alpha at 1.012, so the cut at 1.02 loses nothing.
    const Vector2 p = (point - 0.5f) * 2.06f;
    const float reach = length(p);
    if (reach > 1.02f) return kClear;

    // Lifts the point onto the near half of the sphere, where z is negative. The max covers points
    // just outside the disc, whose root would be NaN.
    const Vector3 normal = Normalized(Vector3(p, -std::sqrt(std::max(1 - reach * reach, 0.0f))));
    const float lit = dot(normal, kLight);
    const Color body = Shaded(ball.At(normal, look), 0.74f + 0.34f * lit);
    const float shine = Below(0.972f, lit, 0.016f) * (0.25f + 0.55f * ball.gloss);
    // The eighth power of `reach` keeps this glow close to the outline, on the side turned from
    // the light.
    const float rim = Square(Square(Square(reach))) * Clamp01(-lit + 0.3f) * 0.5f;
    return Lerp(Lerp(body, Color::Hex(0xbfe0ff), rim), kWhite, shine).WithAlpha(Below(reach, 1));
}

}  // namespace

const std::vector<Item>& Balls() {
    return BallTable().items;
}

Sprite BallIcon(int id, int look) {
    return PaintedIcon(BallAddress(id, look),
                       [&ball = BallTable().looks.at(id), look](Vector2 point) { return IconAt(ball, look, point); });
}

void RegisterBalls() {
    for (int id = 0; id < std::ssize(Balls()); ++id) {
        for (int look = 0; look < kBallLooks; ++look)
            Assets::Register<Template>(BallAddress(id, look), [=] { return MakeBall(id, look); });
    }
}

}  // namespace orb::collections
