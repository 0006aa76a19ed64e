/*
 * Works out the one friction or bounciness that two touching surfaces share.
 */
#include "engine/physics/physics_material.h"

#include <algorithm>

namespace orb {
namespace {

float Mix(float a, float b, PhysicsMaterial::Combine mode) {
    switch (mode) {
        case PhysicsMaterial::Combine::Minimum: return std::min(a, b);
        case PhysicsMaterial::Combine::Multiply: return a * b;
        case PhysicsMaterial::Combine::Maximum: return std::max(a, b);
        case PhysicsMaterial::Combine::Average: break;
    }
    return (a + b) / 2;
}

}  // namespace

float PhysicsMaterial::FrictionAgainst(const PhysicsMaterial& other) const {
    // The modes compare by their order in the enum, so both surfaces get the same answer whichever
    // asks. Average with 0.6 against Minimum with 0.2 gives 0.2.
    return Mix(friction, other.friction, std::max(frictionCombine, other.frictionCombine));
}

float PhysicsMaterial::BouncinessAgainst(const PhysicsMaterial& other) const {
    return Mix(bounciness, other.bounciness, std::max(bounceCombine, other.bounceCombine));
}

}  // namespace orb
