/*
 * Streams each draw list into one vertex and one index buffer, then draws its commands in order,
 * each with its own texture and scissor box. The buffers are shared by all lists and refilled by
 * each paint. Depth function and scissor are put back at the end, while blending stays on and
 * culling off, so whoever draws next sets those.
 */
#include "engine/render/gl/draw_list_painter.h"

#include "engine/render/gl/state.h"

namespace orb::gl {
namespace {

void ClipTo(const std::optional<Rect>& clip, const Matrix4& toClip, Vector2 targetSize) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    Vector2 low = targetSize;
    Vector2 high(0);
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 0), Vector2(1, 1)}) {
        // On a target 800 wide, a corner with x 0.5 and w 1 lands on 0.75 of the width, pixel 600.
        const Vector4 point = toClip * Vector4(clip->min + clip->size * corner, 0, 1);
        const Vector2 onScreen = (Vector2(point) / point.w * 0.5f + 0.5f) * targetSize;
        const Vector2 pixel = glm::round(glm::clamp(onScreen, Vector2(0), targetSize));
        // A corner behind the eye may be anywhere on the screen.
        low = point.w > 0 ? glm::min(low, pixel) : Vector2(0);
        // Later corners cannot narrow a box widened to the whole target, since their pixels are
        // clamped to it.
        high = point.w > 0 ? glm::max(high, pixel) : targetSize;
    }
    const Vector2 size = clip->IsEmpty() ? Vector2(0) : high - low;
    glScissor(low.x, low.y, size.x, size.y);
}

}  // namespace

DrawListPainter::DrawListPainter(FrameStats& stats) : stats_(stats) {
    glBindVertexArray(layout_.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
    // The vertex array remembers this binding, so `Paint` gets the index buffer back with the
    // layout. It does not remember the array buffer, which `Paint` must bind itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Name());
    SetAttribute(0, 3, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(DrawVertex), offsetof(DrawVertex, color));
}

void DrawListPainter::Paint(const DrawList& list, const Matrix4& toClip, Vector2 targetSize, Vector2 haze,
                            ListDepth depth) {
    if (list.IsEmpty()) return;
    glDepthFunc(depth == ListDepth::Hidden ? GL_GREATER : GL_LEQUAL);
    program_.Use();
    program_.Set("uToClip", toClip);
    program_.Set("uHaze", haze);
    SetBlending(true);
    glDisable(GL_CULL_FACE);

    glBindVertexArray(layout_.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
    glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size_bytes(), list.Indices().data(), GL_STREAM_DRAW);
    for (const DrawList::Command& command : list.Commands()) {
        (command.texture ? *command.texture : white_).Bind();
        ClipTo(command.clip, toClip, targetSize);
        glDrawElements(GL_TRIANGLES, command.indexCount, GL_UNSIGNED_INT,
                       BufferOffset(command.firstIndex * sizeof(uint32_t)));
        stats_.CountCall(command.indexCount / 3);
    }
    // Left on, it would also cut later clears and blits.
    glDisable(GL_SCISSOR_TEST);
    glDepthFunc(GL_LEQUAL);  // As all else is drawn.
}

}  // namespace orb::gl
