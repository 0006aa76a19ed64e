/*
 * Passes each request to the shared pipeline; the drawing calls differ in what follows the frame:
 * a wait, a read-back, or a copy to the window.
 */
#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include "engine/platform/window.h"
#include "engine/render/gl/pipeline.h"

namespace orb {

FrameStats Graphics::DrawFrame() {
    gl::Pipeline::Get().DrawFrame();
    glFinish();
    return Stats();
}

Bitmap Graphics::Screenshot() {
    return gl::Pipeline::Get().DrawFrame().ReadPixels();
}

FrameStats Graphics::Stats() {
    // Without a context this answers with default figures and leaves the pipeline alone.
    return Window::HasContext() ? gl::Pipeline::Get().Stats() : FrameStats{};
}

bool Graphics::Prepare() {
    return gl::Pipeline::Get().Prepare();
}

void Graphics::OnDraw() {
    if (!Window::IsOnDesktop()) {
        DrawFrame();
        return;
    }
    gl::Pipeline& pipeline = gl::Pipeline::Get();
    pipeline.DrawFrame();
    pipeline.CopyToWindow();
    Window::Present();
}

}  // namespace orb
