#pragma once

#include <string>
#include <type_traits>

#include "engine/ui/rect_transform.h"

namespace orb::kit {

using enum Alignment;

/// A handle on a piece of a screen, for use while the screen is built. To keep a piece, assign the handle to a `Ref`
/// to its object or to any component on that.
class NodeBase {
public:
    NodeBase(SceneObject& object) : NodeBase(object, object) {}
    NodeBase(SceneObject& object, SceneObject& inside) : object_(&object), inside_(&inside) {}

    SceneObject& Object() const { return *object_; }
    /// Where what is built in it goes: the card of a popup, the content of a list, or just its object.
    SceneObject& Inside() const { return *inside_; }
    RectTransform& Transform() const { return RectTransform::Of(*object_); }

    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return object_->Add<T>(std::forward<Args>(args)...);
    }

    template <class T>
    operator Ref<T>() const {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return object_;
        } else {
            return object_->Require<T>();
        }
    }

protected:
    enum class Motion { Pulse, Bob, Wiggle, Turn };

    void Pin(Alignment anchor, Vector2 pivot, Vector2 offset) const;
    void SetLength(UiAxis axis, float length) const;
    void Stretch(const Padding& margins) const;
    void StretchAcross(Alignment place, float height, const Padding& margins) const;
    void SetPadding(const Padding& padding) const;
    void SetAlignment(Alignment alignment) const;
    void Animate(Motion motion, float rate = 1) const;

private:
    SceneObject* object_;
    SceneObject* inside_;
};

/// The calls that every piece takes, in a chain. Offsets are canvas units with y up. A piece starts in the middle
/// of its parent, or takes its turn if that is a row, a column or a grid; placing it takes it out of that flow.
template <class Self>
class Fluent : public NodeBase {
public:
    using NodeBase::NodeBase;
    Fluent(const NodeBase& node) : NodeBase(node) {}

    /// Pins its `place` to the same place of the parent: `At(TopLeft, {40, -40})` lies inside that corner.
    Self At(Alignment place, Vector2 offset = {}) const { return Pin(place, PointOf(place), offset), Me(); }
    Self At(Vector2 offset) const { return At(Center, offset); }
    /// Pins its middle to that place of the parent, so that it straddles the edge and scales about its middle.
    Self CenteredOn(Alignment place, Vector2 offset = {}) const { return Pin(place, PointOf(Center), offset), Me(); }
    /// Covers the parent, less the margins.
    Self Fill(const Padding& margins = {}) const { return Stretch(margins), Me(); }
    /// Spans the parent from side to side at its Top, Center or Bottom.
    Self Across(Alignment place, float height, const Padding& margins = {}) const {
        return StretchAcross(place, height, margins), Me();
    }

    /// Labels, rows, columns and grids fit their content along each side that is not given a length.
    Self Size(float width, float height) const { return Width(width).Height(height); }
    Self Size(float side) const { return Size(side, side); }
    Self Width(float width) const { return SetLength(kHorizontal, width), Me(); }
    Self Height(float height) const { return SetLength(kVertical, height), Me(); }
    /// Anticlockwise.
    Self Turned(float degrees) const { return Object().SetLocalRotation(Euler(0, 0, degrees)), Me(); }

    /// Of what lays out its children.
    Self Padded(const Padding& padding) const { return SetPadding(padding), Me(); }
    /// Of a label's lines, or of the children that it lays out.
    Self Aligned(Alignment alignment) const { return SetAlignment(alignment), Me(); }

    Self Named(std::string name) const { return Object().name = std::move(name), Me(); }
    Self Hidden() const { return Object().SetActive(false), Me(); }

    // Idle motions, which run through a pause too. Each takes over one part of the pose.
    Self Pulsing() const { return Animate(Motion::Pulse), Me(); }
    /// Not in a flow, which would hold it still: put it in a `Box` there.
    Self Bobbing() const { return Animate(Motion::Bob), Me(); }
    Self Wiggling() const { return Animate(Motion::Wiggle), Me(); }
    /// Clockwise.
    Self Turning(float degreesPerSecond) const { return Animate(Motion::Turn, degreesPerSecond), Me(); }

protected:
    const Self& Me() const { return static_cast<const Self&>(*this); }
};

/// Any piece, or any scene object.
class Node : public Fluent<Node> {
public:
    using Fluent::Fluent;
    Node(const NodeBase& node) : Fluent(node) {}
};

/// A piece that is mainly one component, which `->` reaches.
template <class T>
class Part : public Fluent<Part<T>> {
public:
    explicit Part(const NodeBase& node) : Fluent<Part<T>>(node) {}

    T& operator*() const { return this->Object().template Require<T>(); }
    T* operator->() const { return &**this; }
};

/// An empty rect: a holder to be sized and placed, or a gap in a flow.
Node Box(Node parent, std::string name = "Box");
/// An empty rect that covers its parent, for things that are shown and hidden together.
Node Group(Node parent, std::string name);

}  // namespace orb::kit
