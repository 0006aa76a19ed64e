/*
 * Carries out the placing, sizing and motion calls that the chain in node.h forwards. Placing and
 * sizing act on the handle's own object, after switching off whatever layout would set the same
 * values; padding, and alignment where there is no text, go to the layout group of its inside
 * object.
 */
#include "content/kit/node.h"

#include "content/kit/idle_motions.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text.h"

namespace orb::kit {
namespace {

void LeaveFlow(SceneObject& object) {
    if (object.Parent() && object.Parent()->Get<LayoutGroup>()) object.GetOrAdd<LayoutElement>().ignoreLayout = true;
}

// One axis at a time, so a label given only a width still fits its height to its lines.
void StopFitting(SceneObject& object, UiAxis axis) {
    if (auto* fitter = object.Get<ContentFitter>())
        (axis == kHorizontal ? fitter->fitWidth : fitter->fitHeight) = false;
}

}  // namespace

void NodeBase::Pin(Alignment anchor, Vector2 pivot, Vector2 offset) const {
    LeaveFlow(*object_);
    // Read first and handed back to Place, so that pinning moves a piece without resizing it.
    const Vector2 size = Transform().Size();
    Transform().Place(anchor, offset, size).SetPivot(pivot);
}

void NodeBase::SetLength(UiAxis axis, float length) const {
    StopFitting(*object_, axis);
    Transform().SetSize(axis, length);
}

void NodeBase::Stretch(const Padding& margins) const {
    LeaveFlow(*object_);
    for (const UiAxis axis : {kHorizontal, kVertical}) StopFitting(*object_, axis);
    Transform().Stretch(margins);
}

void NodeBase::StretchAcross(Alignment place, float height, const Padding& margins) const {
    Stretch(margins);
    Transform().StretchAcross(place, height, margins);
}

void NodeBase::SetPadding(const Padding& padding) const {
    inside_->Require<LayoutGroup>().padding = padding;
}

void NodeBase::SetAlignment(Alignment alignment) const {
    auto* text = object_->Get<Text>();
    (text ? text->style.alignment : inside_->Require<LayoutGroup>().childAlignment) = alignment;
}

// Only Turn uses `rate`.
void NodeBase::Animate(Motion motion, float rate) const {
    switch (motion) {
        case Motion::Pulse: Add<PulseMotion>(); break;
        case Motion::Bob: Add<BobMotion>(); break;
        case Motion::Wiggle: Add<WiggleMotion>(); break;
        case Motion::Turn: Add<TurnMotion>().degreesPerSecond = rate; break;
    }
}

Node Box(Node parent, std::string name) {
    return AddUiChild(parent.Inside(), std::move(name));
}

// Filling also takes it out of the flow, so a group in a column covers the column instead of
// taking a turn.
Node Group(Node parent, std::string name) {
    return Box(parent, std::move(name)).Fill();
}

}  // namespace orb::kit
