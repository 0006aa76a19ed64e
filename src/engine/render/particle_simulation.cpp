/*
 * Emits particles, retires them by age, and works out where they are only when bounds or quads are
 * asked for. A particle keeps the values drawn at its birth, while gravity and drag are read
 * afresh from the settings, so changing those two moves particles already under way. Play opens a
 * round, Step ages, retires and then emits, and AppendTo writes a quad for each particle left.
 */
#include "engine/render/particle_simulation.h"

namespace orb {
namespace {

// Below this the plain parabola is used, since the formula with drag divides by it.
constexpr float kNoDrag = 0.01f;

uint64_t NextSeed() {
    static Random seeds;
    return seeds.Bits();
}

float FactorAt(const Curve& curve, float life) {
    return curve.IsEmpty() ? 1 : curve.Evaluate(life);
}

}  // namespace

ParticleSimulation::ParticleSimulation() : random_(NextSeed()) {}

// Leaves owed_ alone, so a fraction of a particle carries over into the next round of a loop.
void ParticleSimulation::Play() {
    emitting_ = true;
    burstDue_ = true;
    roundTime_ = 0;
}

void ParticleSimulation::Emit(int count, const Matrix4& emitter) {
    // If the limit has been lowered below the present count, the room is negative and nothing is
    // emitted.
    for (int left = std::min(count, settings.maxParticles - Count()); left > 0; --left) {
        const Vector3 direction = DrawDirection();
        const Vector3 inBox = Vector3{random_.Value(), random_.Value(), random_.Value()} - 0.5f;
        particles_.push_back({
            .start = TransformPoint(emitter, inBox * settings.area + direction * settings.radius),
            .velocity = TransformVector(emitter, direction * Draw(settings.speed)),
            .color = settings.colors.empty() ? kWhite : random_.Pick(settings.colors),
            .lifetime = std::max(Draw(settings.lifetime), 1e-3f),
            .size = Draw(settings.size),
            .rotation = Draw(settings.rotation),
            .spin = Draw(settings.spin),
            .flutter = Draw(settings.flutter),
        });
    }
}

void ParticleSimulation::Step(float seconds, const Matrix4& emitter) {
    for (Particle& particle : particles_) particle.age += seconds;
    // Retiring comes before emitting, so the dead make room under maxParticles and new particles
    // start at age 0.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting_) return;

    // A last round emits only for the time it has left: at 10 a second with 0.1 s to go, a step of
    // 0.5 s adds 1, not 5.
    owed_ += settings.rate * (settings.loop ? seconds : std::min(seconds, settings.duration - roundTime_));
    // At 30 a second, a step of 0.05 s owes 1.5: one is emitted now, and the half left over makes
    // the next step emit two.
    const int whole = static_cast<int>(owed_);
    owed_ -= whole;
    Emit(whole + (std::exchange(burstDue_, false) ? settings.burst : 0), emitter);

    roundTime_ += seconds;
    // A looping round starts again from zero, dropping any overshoot, and its burst comes with the
    // next step.
    if (roundTime_ >= settings.duration) settings.loop ? Play() : Stop();
}

Vector3 ParticleSimulation::DrawDirection() {
    const Vector3 axis = Normalized(settings.direction);
    if (settings.planar) return AngleAxis(random_.Range(-settings.spread, settings.spread), kForward) * axis;
    // An even spread over the cap of a sphere is an even spread of heights.
    const float along = random_.Range(std::cos(Radians(settings.spread)), 1.0f);
    const float around = random_.Range(0.0f, 2 * kPi);
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    return FromToRotation(kUp, axis) * Vector3(across * std::cos(around), along, across * std::sin(around));
}

Vector3 ParticleSimulation::PositionAt(const Particle& particle, float age) const {
    if (settings.drag < kNoDrag) return particle.start + (particle.velocity + settings.gravity * age * 0.5f) * age;
    // Speed decays towards this velocity, where drag cancels gravity. With a drag of 2 and no
    // gravity, a particle coasts at most half its starting velocity in all.
    const Vector3 terminal = settings.gravity / settings.drag;
    const float coasted = (1 - std::exp(-settings.drag * age)) / settings.drag;
    return particle.start + terminal * age + (particle.velocity - terminal) * coasted;
}

Bounds ParticleSimulation::GetBounds() const {
    if (particles_.empty()) return {};
    Bounds bounds{PositionAt(particles_.front(), particles_.front().age)};
    for (const Particle& particle : particles_) {
        // Takes the full size as the reach, not half, which leaves room for turned corners: those
        // of a square of size 1 lie about 0.71 from its middle.
        const float reach =
            particle.size * std::max(settings.aspect, 1.0f) + length(particle.velocity) * settings.stretch;
        bounds.Encapsulate(Bounds{PositionAt(particle, particle.age), Vector3(reach * 2)});
    }
    return bounds;
}

std::pair<Vector2, Vector2> ParticleSimulation::HalfAxes(const Particle& particle, const ParticleCanvas& canvas) const {
    const float scale = length(Vector3(canvas.transform[0]));
    const float half = particle.size * FactorAt(settings.sizeOverLife, particle.age / particle.lifetime) * scale / 2;
    // The cosine narrows the quad to nothing and then turns it over, so a flutter of 1 flips it
    // once a second.
    float height = half * settings.aspect * std::cos(particle.flutter * particle.age * kPi);
    const float angle = Radians(particle.rotation + particle.spin * particle.age);
    Vector2 up(-std::sin(angle), std::cos(angle));
    if (settings.stretch > 0) {
        const Vector3 ahead =
            PositionAt(particle, particle.age + settings.stretch) - PositionAt(particle, particle.age);
        const Vector3 way = TransformVector(canvas.transform, ahead);
        const Vector2 seen(dot(way, canvas.right), dot(way, canvas.up));
        // Motion almost straight along the line of sight has no clear direction in the picture, so
        // the quad then keeps its own rotation.
        if (length(seen) > half / 100) up = Normalized(seen);
        height += length(seen) / 2;
    }
    return {Vector2(up.y, -up.x) * half, up * height};
}

void ParticleSimulation::AppendTo(DrawList& list, const ParticleCanvas& canvas) const {
    for (const Particle& particle : particles_) {
        const float alpha = FactorAt(settings.alphaOverLife, particle.age / particle.lifetime);
        const Color32 color = Premultiplied(particle.color * canvas.tint * kWhite.WithAlpha(alpha));
        const Vector3 centre = TransformPoint(canvas.transform, PositionAt(particle, particle.age));
        const std::pair<Vector2, Vector2> axes = HalfAxes(particle, canvas);
        const auto corner = [&](float u, float v) {
            const Vector2 offset = axes.first * (u * 2 - 1) + axes.second * (v * 2 - 1);
            return DrawVertex{centre + canvas.right * offset.x + canvas.up * offset.y, {u, v}, color};
        };
        list.AddQuad(canvas.style, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    }
}

}  // namespace orb
