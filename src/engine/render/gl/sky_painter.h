#pragma once

#include <map>
#include <vector>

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
    explicit SkyPainter(FrameStats& stats);

    /// Paints the next part of the cloud map, which changes the bound framebuffer. False once the map is whole. It
    /// costs a frame dearly in one go, so a loading screen can spread it.
    bool PaintClouds(DrawListPainter& lists);
    /// The cloud map must be whole.
    void Paint(const SkyMaterial& sky, const View& view);

private:
    Program& ProgramFor(bool stars);

    FrameStats& stats_;
    RenderTexture clouds_;
    std::vector<DrawList> cloudsLeft_;
    std::map<bool, Program> programs_;
    Object noVertices_{Object::Kind::VertexArray};
};

}  // namespace orb::gl
