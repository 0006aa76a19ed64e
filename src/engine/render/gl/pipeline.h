#pragma once

#include <list>
#include <optional>

#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/mesh_painter.h"
#include "engine/render/gl/sky_painter.h"

namespace orb {
class SceneCamera;
}

namespace orb::gl {

/// The order in which things are drawn, and all the GL state that takes.
class Pipeline {
public:
    /// Makes the context and the pipeline when first asked.
    static Pipeline& Get();

    /// Draws every enabled camera and then the overlays, and returns the screen's picture.
    RenderTexture& DrawFrame();
    void DrawToTexture(const SceneCamera& camera, const RenderQueue::Replacement& replacement);
    /// Copies the screen's picture to its place in the window.
    void CopyToWindow();

    const FrameStats& Stats() const { return stats_; }

    /// Does the next piece of what the first frame of a 3D scene would otherwise do all at once. False once all is
    /// done. One call a frame behind a loading screen keeps each of its frames short.
    bool Prepare();
    /// Does the next piece of what a camera's first picture would otherwise do at once: paints the textures of what
    /// it sees, uploads them, then its meshes, and then meets one mix of shader and state a call. False when none is
    /// left, which keeps its buffer and target made.
    bool PrepareCamera(const SceneCamera& camera);

private:
    struct PooledBuffer {
        PooledBuffer(int width, int height, int samples) : buffer(width, height, samples) {}

        SceneBuffer buffer;
        double lastUsed = 0;  ///< In real seconds.
    };

    Pipeline();

    SkyPainter& Sky();
    /// Paints what is left of the cloud map at once.
    void FinishClouds();
    RenderTexture& ScreenPicture();
    SceneBuffer& BufferFor(const RenderTexture& target);
    void DrawCameras(std::span<const SceneCamera* const> cameras, RenderTexture& target,
                     const RenderQueue::Replacement& replacement);
    void DrawCamera(const SceneCamera& camera, SceneBuffer& buffer, bool first,
                    const RenderQueue::Replacement& replacement);
    void DrawShadows(std::span<const MeshDraw> casters, const ShadowFit& fit);
    void DrawBlended(std::span<const BlendedDraw> draws, const Lighting& lighting);
    /// Marks where the view's `keepVisible` target is hidden by what was drawn before it.
    void DrawGhost(const Lighting& lighting);
    void PaintOverlays(std::span<const DrawList* const> overlays, Vector2 size);
    void DropWhatIsUnused();
    /// Lets go of what the driver keeps for building shaders, when it has been idle long enough.
    void LetCompilerGo();
    void NotePrepared();
    /// Takes note of new work for the shader compiler: a camera that had not drawn before.
    void NoteNewCameras();
    /// The pooled buffer of the screen's size, bound and ready to be drawn into.
    SceneBuffer& BindSampleBuffer();
    void PrepareShadows();
    void PrepareSky(bool stars);
    /// One of the mixes of texture, gloss and shadows that surfaces are drawn with.
    void PrepareSurface(int mix);
    /// The next mix among those draws that has not been met, drawn into the buffer of `target`, or of the screen.
    bool PrepareMix(std::span<const MeshDraw> draws, const View& view, const RenderTexture* target);

    FrameStats stats_;
    DrawListPainter lists_{stats_};
    MeshPainter meshes_{stats_};
    std::optional<SkyPainter> sky_;
    std::optional<ShadowMap> shadowMap_;
    std::optional<RenderTexture> screen_;
    std::list<PooledBuffer> buffers_;
    DrawList effects_;
    DrawList ghost_;
    int preparedSteps_ = 0;
    bool preparing_ = false;  ///< `Prepare` was called in this frame, and has more to do.
    bool prepared_ = false;   ///< `Prepare` or `PrepareCamera` was called in this frame.
    /// When, in real seconds, something new was last prepared or came into view, which may have had the driver build
    /// shaders. Negative once the code that builds them has been let go since.
    double lastNew_ = -1;
    uint64_t newestCamera_ = 0;
};

}  // namespace orb::gl
