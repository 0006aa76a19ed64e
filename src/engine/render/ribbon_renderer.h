#pragma once

#include <span>

#include "engine/render/effect_renderer.h"

namespace orb {

/// A band through points that always turns its face to the camera. Its texture runs along it in u.
class RibbonRenderer : public EffectRenderer {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    /// Spaced evenly from its start to its end; none is white.
    std::vector<Color> colors;

    void Submit(RenderQueue& queue) override;
    void AppendTo(DrawList& list, const View& view) const override;

protected:
    struct Knot {
        Vector3 position;  ///< In the world.
        float along;       ///< From 0 at the start to 1 at the end.
    };

    virtual std::vector<Knot> Knots() const = 0;

private:
    Color ColorAt(float along) const;

    std::vector<Knot> knots_;  ///< Those of the picture being drawn.
};

/// A line through given points.
class LineRenderer final : public RibbonRenderer {
public:
    std::vector<Vector3> points;
    bool worldSpace = false;  ///< Whether the points are in the world, not in the space of its object.

private:
    std::vector<Knot> Knots() const override;
};

/// A streak behind a moving object. It starts at the object and ends where that was `time` seconds ago.
class TrailRenderer final : public RibbonRenderer {
public:
    float time = 0.5f;
    float minVertexDistance = 0.15f;
    bool emitting = true;

    /// Call it after a teleport, or the trail shows the jump.
    void Clear() { marks_.clear(); }

    void OnDisable() override;
    void OnAfterFrame() override;

private:
    struct Mark {
        Vector3 position;
        float age;
    };

    std::vector<Knot> Knots() const override;

    std::vector<Mark> marks_;  ///< Newest first.
};

}  // namespace orb
