/*
 * Passes the component's calls on to a physics::Hinge, and defines the destructor here because
 * unique_ptr needs the complete type to delete it.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/physics/detail/hinge.h"

namespace orb {

HingeJoint::HingeJoint() : hinge_(std::make_unique<physics::Hinge>(*this)) {}

HingeJoint::~HingeJoint() = default;

float HingeJoint::Angle() const {
    return hinge_->Angle();
}

void HingeJoint::OnEnable() {
    hinge_->Enable();
}

void HingeJoint::OnDisable() {
    hinge_->Disable();
}

}  // namespace orb
