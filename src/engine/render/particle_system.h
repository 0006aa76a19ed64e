#pragma once

#include "engine/render/effect_renderer.h"
#include "engine/render/particle_simulation.h"

namespace orb {

/// Particles in the world, emitted at its object.
class ParticleSystem final : public EffectRenderer {
public:
    explicit ParticleSystem(ParticleSettings settings = {}, MaterialPtr material = nullptr);

    bool playOnEnable = true;
    bool movesWithObject = false;  ///< Whether particles follow the object after they have left it.
    bool unscaledTime = false;

    ParticleSettings& Settings() { return simulation_.settings; }

    /// These two reach the systems of the objects below it too, so that an effect can be made of several.
    void Play();
    void Stop();
    void Clear() { simulation_.Clear(); }
    void Emit(int count) { simulation_.Emit(count, EmitterMatrix()); }
    bool IsPlaying() const { return simulation_.IsPlaying(); }
    int Count() const { return simulation_.Count(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;
    void Submit(RenderQueue& queue) override;
    void AppendTo(DrawList& list, const View& view) const override;

private:
    Matrix4 EmitterMatrix() const;
    Matrix4 ParticlesToWorld() const;

    ParticleSimulation simulation_;
};

}  // namespace orb
