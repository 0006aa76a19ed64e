/*
 * Reads the "trails" table and turns each look into a template, which hangs a fading ribbon and,
 * for most kinds, a particle system on the object that is to leave the trail. `Wake` joins the two
 * at run time: it measures how far its object has moved in a frame and sets the rate of the motes
 * by it. The icon draws the same look as a still picture, with its own shapes for the motes, so a
 * new kind of mote needs a case both in `AddMotes` and in `MoteCover`.
 */
#include "content/meta/collections/paint.h"
#include "content/meta/collections/registration.h"
#include "content/meta/collections/table.h"
#include "engine/assets/assets.h"
#include "engine/render/effect_textures.h"
#include "engine/render/particle_system.h"
#include "engine/render/ribbon_renderer.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"

namespace orb::collections {
namespace {

/// What a trail strews beside its ribbon.
enum class Motes { None, Sparkles, Bubbles, Puffs, Confetti };

struct TrailLook {
    Palette palette;
    float width;
    float opacity;
    Motes motes;
    float lift;  ///< How fast the motes come to rise, or to fall.
};

TrailLook ReadTrail(const Row& row) {
    constexpr std::pair<std::string_view, Motes> kMotes[] = {{"none", Motes::None},
                                                             {"sparkles", Motes::Sparkles},
                                                             {"bubbles", Motes::Bubbles},
                                                             {"puffs", Motes::Puffs},
                                                             {"confetti", Motes::Confetti}};
    // Only the colours are required; the other columns fall back to these values. The order must
    // follow the fields of `TrailLook`.
    return {{ColorsOf(row.at("colors"))},
            row.value("width", 0.7f),
            row.value("opacity", 0.85f),
            Named(kMotes, row.value("motes", "none")),
            row.value("lift", 0.0f)};
}

const Table<TrailLook>& TrailTable() {
    static const Table<TrailLook> table("trails", ReadTrail);
    return table;
}

/// Strews motes only while it travels, and draws no streak across a respawn.
class Wake final : public Component {
public:
    Ref<TrailRenderer> ribbon;
    Ref<ParticleSystem> motes;

    void OnFrame() override {
        constexpr float kLongestStride = 5;
        constexpr float kMotesPerUnit = 4;
        // The exchange stores the new position even when the stride turns out to be a jump, so the
        // next frame measures from where the object landed.
        const float stride = distance(Object().Position(), std::exchange(lastPosition, Object().Position()));
        // Leaving here also keeps the jump out of the rate below, which would otherwise burst.
        if (stride > kLongestStride) return ribbon->Clear();
        // Dividing by the time makes the motes even along the path at any speed: a stride of 0.2
        // in 0.02 s gives 40 a second, or 4 per unit. Standing still gives 0, and a frame without
        // time is passed over, as it would divide by zero.
        if (motes && Time::Delta() > 0) motes->Settings().rate = kMotesPerUnit * stride / Time::Delta();
    }

private:
    Vector3 lastPosition;
};

ParticleSystem& AddMotes(SceneObject& object, const TrailLook& trail) {
    ParticleSettings settings{.loop = true,
                              .maxParticles = 60,
                              .radius = 0.4f,
                              .lifetime = {0.35f, 0.7f},
                              .speed = {0.3f, 1.1f},
                              .gravity = kUp * trail.lift,
                              .size = {0.12f, 0.26f},
                              .colors = trail.palette.colors};
    // Confetti leaves this empty and relies on rotation and flutter instead. The default case
    // serves the bubbles, since `BuildTrail` never comes here with `None`.
    TexturePtr texture;
    switch (trail.motes) {
        case Motes::Sparkles:
            texture = EffectTextures::Sparkle();
            settings.size = {0.2f, 0.42f};
            break;
        case Motes::Puffs:
            texture = EffectTextures::Glow();
            settings.size = {0.35f, 0.65f};
            break;
        case Motes::Confetti:
            settings.size = {0.08f, 0.15f};
            settings.rotation = {0, 360};
            settings.flutter = {2, 4};
            break;
        default: texture = EffectTextures::Dot();
    }
    return object.Add<ParticleSystem>(settings, MakeMaterial({.texture = texture, .blend = Blend::Alpha}));
}

void BuildTrail(SceneObject& root, const TrailLook& trail) {
    auto& wake = root.Add<Wake>();
    wake.ribbon = root.Add<TrailRenderer>();
    wake.ribbon->materials = {MakeMaterial({.texture = EffectTextures::Band(), .blend = Blend::Alpha})};
    wake.ribbon->startWidth = trail.width;
    wake.ribbon->endWidth = trail.width * 0.15f;
    wake.ribbon->time = 0.3f;
    constexpr int kStops = 8;
    // Both ends count, which makes nine stops. With an opacity of 0.85 the alpha is 0.85 at the
    // head, 0.64 halfway and 0 at the tail, so the ribbon has no hard end.
    for (int i = 0; i <= kStops; ++i) {
        const float along = static_cast<float>(i) / kStops;
        wake.ribbon->colors.push_back(
            trail.palette.Gradient(along * 1.3f).WithAlpha(trail.opacity * (1 - Square(along))));
    }
    // Without motes the reference stays empty, which `Wake::OnFrame` checks for.
    if (trail.motes != Motes::None) wake.motes = AddMotes(root.AddChild("Motes"), trail);
}

// The outline of one mote in the icon, from its offset to the centre. The sum of roots gives a
// star with four points, reaching 0.31 squared, about 0.1, along the axes but only 0.024 each way
// on the diagonals. Puffs are discs like bubbles with a wider soft edge, and confetti is a
// rectangle turned by 45 degrees.
float MoteCover(Motes motes, Vector2 offset) {
    const Vector2 p(std::abs(offset.x), std::abs(offset.y));
    switch (motes) {
        case Motes::Sparkles: return Below(std::sqrt(p.x) + std::sqrt(p.y), 0.31f, 0.02f);
        case Motes::Bubbles: return Below(length(p), 0.045f, 0.006f);
        case Motes::Puffs: return Below(length(p), 0.06f, 0.03f);
        case Motes::Confetti:
            return Below(std::max(std::abs(offset.x + offset.y), 1.6f * std::abs(offset.x - offset.y)), 0.06f, 0.008f);
        default: return 0;
    }
}

/// A comet that sweeps up to the right across a dark tile.
Color IconAt(const TrailLook& trail, Vector2 point) {
    // A curve from (0.72, 0.7) at the head to (0.08, 0.18) at the tail.
    const auto spine = [](float along) {
        return Vector2(0.72f - 0.64f * along, 0.7f - 0.9f * along + 0.38f * along * along);
    };
    Color color = Lerp(Color::Hex(0x1d2466), Color::Hex(0x3a49a8), point.y);

    // Estimates the place along the curve by projecting onto a straight line instead of searching
    // for the nearest point. The vector is scaled so that the tail comes out at 1: 0.64 * 0.94 +
    // 0.52 * 0.76 = 0.997.
    const float along = Clamp01(dot(spine(0) - point, Vector2(0.94f, 0.76f)));
    // A width of 0.7 gives 0.138 at the head and 15% of that at the tail, the same taper as the
    // ribbon's.
    const float halfWidth = (0.04f + 0.14f * trail.width) * (1 - 0.85f * along);
    color =
        Lerp(color, trail.palette.Gradient(along * 1.2f),
             Below(distance(point, spine(along)), halfWidth) * std::sqrt(trail.opacity) * (1 - Square(Square(along))));
    // Seven motes on alternating sides of the spine. For a trail without motes the cover is 0 and
    // the colour stays as it is.
    for (int i = 0; i < 7; ++i) {
        const Vector2 mote =
            spine(0.2f + i * 0.1f) + Vector2(-1, 1) * (i % 2 == 0 ? 1.0f : -1.0f) * (0.11f + 0.07f * Hash(i));
        color = Lerp(color, trail.palette[i], MoteCover(trail.motes, point - mote));
    }
    const Color head =
        Lerp(kWhite, Color::Hex(0xa9c4f5), Clamp01(distance(point, spine(0) + Vector2(-0.04f, 0.05f)) * 5));
    // The ball is drawn last, to cover the blunt start of the comet.
    return Lerp(color, head, Below(distance(point, spine(0)), 0.15f, 0.006f)).WithAlpha(TileCover(point));
}

}  // namespace

const std::vector<Item>& Trails() {
    return TrailTable().items;
}

Sprite TrailIcon(int id) {
    return PaintedIcon(TrailAddress(id),
                       [&trail = TrailTable().looks.at(id)](Vector2 point) { return IconAt(trail, point); });
}

void RegisterTrails() {
    for (int id = 0; id < std::ssize(Trails()); ++id) {
        // The template is built after the loop has ended, so it keeps a copy of the id and looks
        // the trail up then.
        Assets::RegisterValue(TrailAddress(id), Template{Trails()[id].name, [id](SceneObject& root) {
                                                             BuildTrail(root, TrailTable().looks[id]);
                                                         }});
    }
}

}  // namespace orb::collections
