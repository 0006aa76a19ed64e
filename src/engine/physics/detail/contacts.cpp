/*
 * Substeps record sightings in a map with one entry per pair and kind of meeting. Once they are
 * done, Report() gives each pair its phase, tells both sides and drops the pairs that are over.
 * Pairs hold Refs, since a hook may destroy either collider while the walk goes on.
 */
#include "engine/physics/detail/contacts.h"

#include "engine/physics/collision.h"
#include "engine/physics/detail/fixture.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace orb::physics {

Contacts::Key Contacts::KeyOf(const Fixture& a, const Fixture& b, bool isTrigger) {
    // Sorting makes (7, 3) and (3, 7) one entry. The flag keeps contact and overlap apart, so a
    // collider that turns into a trigger can end the one and begin the other.
    return {std::min(a.Id(), b.Id()), std::max(a.Id(), b.Id()), isTrigger};
}

Contacts::Impact Contacts::Mirrored(const Impact& impact) {
    return {impact.point, -impact.normal, -impact.relativeVelocity};
}

bool Contacts::HasSeenOverlap(const Fixture& a, const Fixture& b) const {
    const auto found = pairs_.find(KeyOf(a, b, true));
    return found != pairs_.end() && found->second.seen;
}

void Contacts::SeeContact(const Fixture& a, const Fixture& b, const Impact& impact) {
    See(a, b, false, impact);
}

void Contacts::SeeOverlap(const Fixture& a, const Fixture& b) {
    See(a, b, true, {});
}

void Contacts::See(const Fixture& a, const Fixture& b, bool isTrigger, const Impact& impact) {
    Pair& pair = pairs_[KeyOf(a, b, isTrigger)];
    // The first sighting in a step wins, so later substeps do not replace the impact. The next
    // step's first sighting does.
    if (std::exchange(pair.seen, true)) return;
    pair.first = a.GetCollider();
    pair.second = b.GetCollider();
    pair.isTrigger = isTrigger;
    pair.impact = impact;
}

void Contacts::Report(const std::function<bool(Fixture&, Fixture&)>& stillTouch) {
    for (auto& [key, pair] : pairs_) {
        // A new pair has always been seen, so it cannot reach End here before its begin was told.
        if (std::exchange(pair.seen, false) || !pair.first || !pair.second) continue;
        if (pair.isTrigger || !stillTouch(Fixture::Of(*pair.first), Fixture::Of(*pair.second))) pair.phase = Phase::End;
    }
    // Only substeps add pairs, so the hooks cannot disturb this walk.
    for (auto entry = pairs_.begin(); entry != pairs_.end();) {
        Pair& pair = entry->second;
        const bool alive = pair.first && pair.second;
        const bool enabled = alive && Fixture::Of(*pair.first).IsEnabled() && Fixture::Of(*pair.second).IsEnabled();
        // A pickup that an earlier hook switched off is not collected twice.
        const bool cancelled = !alive || (!enabled && pair.phase == Phase::Begin);
        if (!cancelled) {
            // A pair whose begin was told still gets its end when a collider is disabled.
            if (!enabled) pair.phase = Phase::End;
            Tell(pair, pair.first, pair.second, pair.impact);
            Tell(pair, pair.second, pair.first, Mirrored(pair.impact));
        }
        // Begin turns into Stay only after both sides were told, so they hear the same phase.
        const bool over = cancelled || std::exchange(pair.phase, Phase::Stay) == Phase::End;
        entry = over ? pairs_.erase(entry) : std::next(entry);
    }
}

void Contacts::Tell(const Pair& pair, const Ref<Collider>& self, const Ref<Collider>& other, const Impact& impact) {
    // The hooks of the first side may have destroyed this one.
    if (!self) return;
    const std::function<void(Component&)> call = [&](Component& listener) {
        // Checked for each listener, as the one before it may have destroyed the other collider.
        if (!other) return;
        const Collision collision{*other, impact.point, impact.normal, impact.relativeVelocity};
        switch (pair.phase) {
            case Phase::Begin:
                return pair.isTrigger ? listener.OnTriggerEnter(*other) : listener.OnContactBegin(collision);
            case Phase::Stay:
                return pair.isTrigger ? listener.OnTriggerStay(*other) : listener.OnContactStay(collision);
            case Phase::End: return pair.isTrigger ? listener.OnTriggerExit(*other) : listener.OnContactEnd(collision);
        }
    };
    // Everything needed from `self` is fetched before the first hook runs, and held in Refs,
    // because that hook may destroy the collider, its object or the body.
    const Ref<SceneObject> object = self->Object();
    const Ref<RigidBody> body = self->AttachedBody();
    // When both share one object, a second call would tell the same components twice.
    const bool bodyIsElsewhere = body && &body->Object() != object.Get();
    object->Notify(call);
    if (bodyIsElsewhere && body) body->Object().Notify(call);
}

}  // namespace orb::physics
