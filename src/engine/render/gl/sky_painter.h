#pragma once

#include <map>

#include "engine/render/gl/draw_list_painter.h"
#include "engine/render/render_texture.h"
#include "engine/render/sky.h"
#include "engine/render/view.h"

namespace orb::gl {

/// Sets what `SkyGradient` of shaders/common.glsl reads.
void SetSkyGradient(Program& program, const SkyMaterial& sky);

/// Paints the sky wherever nothing has been drawn yet.
class SkyPainter {
public:
    /// Paints the cloud map, which changes the bound framebuffer.
    SkyPainter(DrawListPainter& lists, FrameStats& stats);

    void Paint(const SkyMaterial& sky, const View& view);

private:
    Program& ProgramFor(bool stars);

    FrameStats& stats_;
    RenderTexture clouds_;
    std::map<bool, Program> programs_;
    Object noVertices_{Object::Kind::VertexArray};
};

}  // namespace orb::gl
