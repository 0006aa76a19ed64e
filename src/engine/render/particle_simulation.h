#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"

namespace orb {

/// Each particle draws its own value from between the two.
struct ParticleRange {
    float min = 0;
    float max = min;
};

/// How an effect emits and moves its particles. Lengths are in whatever units its owner uses: those of the world,
/// or those of a canvas.
struct ParticleSettings {
    float duration = 1;  ///< Seconds for which one round emits.
    bool loop = false;
    int burst = 0;   ///< Particles at the start of each round.
    float rate = 0;  ///< Particles a second.
    int maxParticles = 300;

    Vector3 area;               ///< The size of the box in which they start.
    float radius = 0;           ///< How far along their direction they start.
    Vector3 direction = kUp;    ///< In the emitter's space.
    float spread = 180;         ///< Degrees by which they may stray from it; 180 is every way.
    bool planar = false;        ///< Keeps them in the emitter's xy plane, as on a screen.
    ParticleRange lifetime{1};  ///< Seconds.
    ParticleRange speed{1};
    Vector3 gravity;
    float drag = 0;  ///< How fast they lose speed, per second.

    ParticleRange size{0.2f};
    float aspect = 1;        ///< Height over width.
    float stretch = 0;       ///< Above 0, they lie along their motion and grow by the way they go in this many seconds.
    ParticleRange rotation;  ///< Degrees.
    ParticleRange spin;      ///< Degrees a second.
    ParticleRange flutter;   ///< Flips a second, as of falling paper.
    std::vector<Color> colors;  ///< Each takes one of these; none is white.
    Curve sizeOverLife;         ///< A factor over 0 to 1; empty is 1.
    Curve alphaOverLife = Curve::Linear({{0, 1}, {0.6f, 1}, {1, 0}});
};

/// Where and how particles are drawn.
struct ParticleCanvas {
    DrawStyle style;
    Color tint = kWhite;
    Matrix4 transform;       ///< From the space they move in to that of the draw list. It scales their size too.
    Vector3 right = kRight;  ///< The axes of the picture, in the space of the draw list.
    Vector3 up = kUp;
};

/// Particles, apart from any scene. Where one is follows from its age, so a step only emits and retires, and an
/// effect that nobody draws costs next to nothing.
class ParticleSimulation {
public:
    ParticleSimulation();

    ParticleSettings settings;

    /// Starts a round from its beginning. Particles under way stay.
    void Play();
    /// Ends the emitting. Particles under way live out their time.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    /// `emitter` maps the emitter's space to the one in which the particles move.
    void Emit(int count, const Matrix4& emitter = {});
    void Step(float seconds, const Matrix4& emitter = {});

    bool IsEmitting() const { return emitting_; }
    /// Whether it emits or still has particles.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int Count() const { return static_cast<int>(particles_.size()); }
    /// Holds every particle, in the space they move in.
    Bounds GetBounds() const;

    void AppendTo(DrawList& list, const ParticleCanvas& canvas) const;

private:
    struct Particle {
        Vector3 start;
        Vector3 velocity;
        Color color;
        float age = 0;
        float lifetime;
        float size;
        float rotation;
        float spin;
        float flutter;
    };

    float Draw(const ParticleRange& range) { return random_.Range(range.min, range.max); }
    Vector3 DrawDirection();
    Vector3 PositionAt(const Particle& particle, float age) const;
    /// From the middle of its quad to the middle of the right and of the top edge.
    std::pair<Vector2, Vector2> HalfAxes(const Particle& particle, const ParticleCanvas& canvas) const;

    std::vector<Particle> particles_;
    Random random_;
    bool emitting_ = false;
    bool burstDue_ = false;
    float roundTime_ = 0;
    float owed_ = 0;  ///< The part of a particle that the rate has not yet made whole.
};

}  // namespace orb
