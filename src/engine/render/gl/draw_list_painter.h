#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/frame_stats.h"
#include "engine/render/gl/program.h"

namespace orb::gl {

/// Which pixels of a list pass the depth test, when it is on.
enum class ListDepth {
    Nearer,  ///< Those nearer than what is drawn, or level with it.
    Hidden,  ///< Only those that something nearer hides.
};

/// Paints draw lists into the bound framebuffer. Whether they are tested against its depth is up to the caller.
class DrawListPainter {
public:
    explicit DrawListPainter(FrameStats& stats);

    /// `haze` is the scale and offset that turn depth into how far the list has faded.
    void Paint(const DrawList& list, const Matrix4& toClip, Vector2 targetSize, Vector2 haze = {0, 0},
               ListDepth depth = ListDepth::Nearer);

private:
    FrameStats& stats_;
    Program program_{ShaderSource::Load("flat")};
    Texture white_{Bitmap(1, 1, {255, 255, 255, 255})};
    Object layout_{Object::Kind::VertexArray};
    Object vertices_{Object::Kind::Buffer};
    Object indices_{Object::Kind::Buffer};
};

}  // namespace orb::gl
