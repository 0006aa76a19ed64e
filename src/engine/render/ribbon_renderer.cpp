/*
 * Turns a row of knots into a band of quads that faces the viewer. Submit fetches the knots from
 * the subclass, drops repeats and queues the bounds; AppendTo later builds quads from the stored
 * knots, so it relies on Submit having run for this picture. Lines place their knots by distance
 * covered, trails by age, and both share the drawing code.
 */
#include "engine/render/ribbon_renderer.h"

#include "engine/render/render_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace orb {

void RibbonRenderer::Submit(RenderQueue& queue) {
    knots_ = Knots();
    const auto coincide = [](const Knot& a, const Knot& b) { return NearlyEqual(a.position, b.position); };
    // Two neighbours at one spot have no direction between them, which AppendTo needs. Only
    // neighbours are compared, so a line may still return to an earlier point.
    knots_.erase(std::unique(knots_.begin(), knots_.end(), coincide), knots_.end());
    if (knots_.size() < 2) return;

    Bounds bounds{knots_.front().position};
    for (const Knot& knot : knots_) bounds.Encapsulate(knot.position);
    // Half the greater width is added on each side along each axis, which holds the band whichever
    // way it turns.
    bounds.size += std::max(startWidth, endWidth);
    queue.AddEffect(*this, bounds);
}

void RibbonRenderer::AppendTo(DrawList& list, const View& view) const {
    const Material& look = Look();
    const DrawStyle style = Style();
    std::array<DrawVertex, 2> previous;
    for (size_t i = 0; i < knots_.size(); ++i) {
        const Knot& knot = knots_[i];
        // The direction runs from the knot before to the knot after, so both quads at a bend share
        // one edge. The ends use themselves in place of the missing neighbour.
        const Vector3 way = knots_[std::min(i + 1, knots_.size() - 1)].position - knots_[i > 0 ? i - 1 : 0].position;
        const Vector3 side = Normalized(cross(Normalized(way), view.SightTo(knot.position)));
        const Color32 color = Premultiplied(ColorAt(knot.along) * look.TintedColor());
        const auto edge = [&](float v) {
            return DrawVertex{knot.position + side * Lerp(startWidth, endWidth, knot.along) * (0.5f - v),
                              Vector2(knot.along, v) * look.textureScale + look.textureOffset, color};
        };
        if (i > 0) list.AddQuad(style, {previous[0], previous[1], edge(1), edge(0)});
        previous = {edge(0), edge(1)};
    }
}

Color RibbonRenderer::ColorAt(float along) const {
    if (colors.empty()) return kWhite;
    // With three colours, 0.75 gives place 1.5, halfway between colours 1 and 2. At 1 there is no
    // next colour, so the index below is held to the last.
    const float place = Clamp01(along) * (colors.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Lerp(colors[before], colors[std::min(before + 1, colors.size() - 1)], place - before);
}

std::vector<RibbonRenderer::Knot> LineRenderer::Knots() const {
    const Matrix4 toWorld = worldSpace ? Matrix4() : Object().LocalToWorld();
    std::vector<Knot> knots;
    float total = 0;
    for (const Vector3& point : points) {
        const Vector3 position = TransformPoint(toWorld, point);
        if (!knots.empty()) total += distance(knots.back().position, position);
        knots.push_back({position, total});
    }
    // Until here `along` holds the distance covered. Segments of 1 and 3 give 0, 1 and 4, which
    // become 0, 0.25 and 1.
    for (Knot& knot : knots) knot.along = InverseLerp(0, total, knot.along);
    return knots;
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    // Without this, enabling it again would draw a band from the old marks to the new position.
    Clear();
}

void TrailRenderer::OnAfterFrame() {
    // Marks age before a new one is added, so the new one starts at exactly 0.
    for (Mark& mark : marks_) mark.age += Time::Delta();
    // One expired mark stays, so that the tail can slide towards the next one instead of jumping to it.
    while (!marks_.empty() && marks_[marks_.size() > 1 ? marks_.size() - 2 : 0].age >= time) marks_.pop_back();

    const Vector3 position = Object().Position();
    if (emitting && (marks_.empty() || distance(marks_.front().position, position) >= minVertexDistance)) {
        marks_.insert(marks_.begin(), {position, 0});
    }
}

std::vector<RibbonRenderer::Knot> TrailRenderer::Knots() const {
    std::vector<Knot> knots;
    if (time <= 0) return knots;
    // The object's own position leads, so the band reaches it even when it has not yet moved far
    // enough for a new mark.
    if (emitting) knots.push_back({Object().Position(), 0});
    for (const Mark& mark : marks_) {
        Knot knot{mark.position, mark.age / time};
        if (knot.along > 1 && !knots.empty()) {
            // Cuts the last segment where the age equals `time`. With `time` 0.5 and marks aged
            // 0.4 and 0.6, `along` is 0.8 and 1.2, so the tail lies halfway between them.
            knot = {Lerp(knots.back().position, knot.position, InverseLerp(knots.back().along, knot.along, 1)), 1};
        }
        knots.push_back(knot);
    }
    return knots;
}

}  // namespace orb
