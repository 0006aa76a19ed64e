/*
 * Ties a particle simulation to a scene object: enabling may start it, each frame steps it, and
 * drawing hands its particles to the queue and the draw list. Particles live in the world's space
 * or in the object's. Of the two matrices at the end, one is the object's transform and the other
 * the identity, so the transform is applied once, either at birth or when drawn.
 */
#include "engine/render/particle_system.h"

#include "engine/render/render_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace orb {

ParticleSystem::ParticleSystem(ParticleSettings settings, MaterialPtr material) {
    simulation_.settings = std::move(settings);
    materials = {std::move(material)};
}

void ParticleSystem::Play() {
    // Goes straight to the simulations, since calling Play on each system would walk its own tree
    // again.
    for (ParticleSystem* system : Object().GetAllInTree<ParticleSystem>()) system->simulation_.Play();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().GetAllInTree<ParticleSystem>()) system->simulation_.Stop();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) simulation_.Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Stopping alone would leave old particles to reappear on the next enable.
    simulation_.Stop();
    simulation_.Clear();
}

void ParticleSystem::OnAfterFrame() {
    if (IsPlaying()) simulation_.Step(unscaledTime ? Time::UnscaledDelta() : Time::Delta(), EmitterMatrix());
}

void ParticleSystem::Submit(RenderQueue& queue) {
    if (Count() > 0) queue.AddEffect(*this, simulation_.GetBounds().Transformed(ParticlesToWorld()));
}

void ParticleSystem::AppendTo(DrawList& list, const View& view) const {
    simulation_.AppendTo(list, {Style(), Look().TintedColor(), ParticlesToWorld(), view.right, view.up});
}

Matrix4 ParticleSystem::EmitterMatrix() const {
    return movesWithObject ? Matrix4() : Object().LocalToWorld();
}

Matrix4 ParticleSystem::ParticlesToWorld() const {
    return movesWithObject ? Object().LocalToWorld() : Matrix4();
}

}  // namespace orb
