#include "engine/render/gl/pipeline.h"

#include <algorithm>
#include <thread>
#include <utility>

#include <malloc.h>

#include "engine/platform/resident_code.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list_renderer.h"
#include "engine/render/effect_renderer.h"
#include "engine/render/ghost.h"
#include "engine/render/gl/capabilities.h"
#include "engine/render/gl/state.h"
#include "engine/render/quality.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/time.h"

namespace orb::gl {
namespace {

/// A software renderer allocates and frees megabytes of binned triangles in every frame. Left to itself the C
/// library hands them back to the system each time, and faulting them in again takes a third of the frame.
void KeepFreedHeap() {
#ifdef __GLIBC__
    constexpr int kMebibyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 24 * kMebibyte);
    mallopt(M_MMAP_THRESHOLD, kMebibyte);
#endif
}

/// Letting go of fifty megabytes took 4 ms, which no frame need wait for.
void ReleaseLibraryCodeAside() {
    static std::jthread releasing;  // Joined at exit, and by the next call before it starts anew.
    releasing = std::jthread(ReleaseLibraryCode);
}

void Clear(GLbitfield what, const Color& color) {
    SetBlending(false);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(what);
}

void ClearFor(const SceneCamera& camera, bool first) {
    const bool solid = camera.clear == CameraClear::SolidColor;
    const bool nothingBelow = first && camera.clear == CameraClear::DepthOnly;
    Color color = solid ? camera.backgroundColor : kClear;
    if (!camera.targetTexture) color.a = 1;
    // The sky covers every sample that is left, so it needs no colour cleared.
    Clear(GL_DEPTH_BUFFER_BIT | (solid || nothingBelow ? GL_COLOR_BUFFER_BIT : 0), color);
}

std::optional<ShadowFit> FitShadows(const SceneCamera& camera, const View& view) {
    const QualitySettings& quality = Quality::Settings();
    if (!camera.shadows || quality.shadowDistance <= 0) return std::nullopt;
    return ShadowFit::Ahead(view, Environment::Sky().towardLight, quality.shadowDistance, quality.shadowMapSize);
}

std::vector<const SceneCamera*> CamerasByDepth() {
    std::vector<const SceneCamera*> cameras;
    for (const auto& [serial, camera] : EnabledEntry<SceneCamera>::All()) cameras.push_back(camera);
    std::ranges::stable_sort(cameras, {}, &SceneCamera::depth);
    return cameras;
}

/// Takes the cameras that draw to `target` out of the list.
std::vector<const SceneCamera*> TakeThoseOf(std::vector<const SceneCamera*>& cameras, const RenderTexture* target) {
    const auto others = [&](const SceneCamera* camera) { return camera->targetTexture.get() != target; };
    const auto tail = std::ranges::stable_partition(cameras, others);
    std::vector<const SceneCamera*> taken(tail.begin(), tail.end());
    cameras.erase(tail.begin(), tail.end());
    return taken;
}

/// The enabled renderers that a camera sees, in the order in which they are drawn.
RenderQueue Gather(const SceneCamera& camera, const View& view, std::optional<Frustum> shadowVolume,
                   const RenderQueue::Replacement& replacement) {
    RenderQueue queue(view, std::move(shadowVolume), replacement);
    for (const auto& [serial, renderer] : EnabledEntry<Renderer>::All()) {
        if (renderer->IsSeenBy(camera)) renderer->Submit(queue);
    }
    queue.Sort();
    return queue;
}

std::vector<MeshDraw> MeshesOf(const RenderQueue& queue) {
    std::vector<MeshDraw> meshes(queue.ShadowCasters().begin(), queue.ShadowCasters().end());
    meshes.insert(meshes.end(), queue.Opaque().begin(), queue.Opaque().end());
    for (const BlendedDraw& draw : queue.Blended()) {
        if (const auto* mesh = std::get_if<MeshDraw>(&draw.what)) meshes.push_back(*mesh);
    }
    return meshes;
}

/// Those of its meshes, with repeats.
std::vector<Texture*> TexturesOf(const RenderQueue& queue) {
    std::vector<Texture*> textures;
    for (const MeshDraw& draw : MeshesOf(queue)) {
        if (Texture* texture = draw.material->texture.get()) textures.push_back(texture);
    }
    return textures;
}

/// Each is otherwise painted when first bound, one after another: the frame in which a model with many pictures
/// first shows took hundreds of milliseconds.
void PaintNewTextures(const RenderQueue& queue) {
    std::vector<Texture*> textures = TexturesOf(queue);
    if (std::ranges::any_of(textures, &Texture::AwaitsPainting)) Texture::PaintSideBySide(textures);
}

/// The lists of the overlays, in the order in which they are painted.
std::vector<const DrawList*> BuildOverlays(Vector2 size) {
    std::vector<const DrawListRenderer*> renderers;
    for (const auto& [serial, renderer] : EnabledEntry<DrawListRenderer>::All()) {
        if (renderer->IsOverlay() && renderer->build) renderers.push_back(renderer);
    }
    std::ranges::stable_sort(renderers, {}, &Renderer::sortingOrder);
    std::vector<const DrawList*> lists;
    for (const DrawListRenderer* renderer : renderers) lists.push_back(&renderer->build(size));
    return lists;
}

}  // namespace

Pipeline::Pipeline() {
    if (Capabilities::Get().software) KeepFreedHeap();
}

Pipeline& Pipeline::Get() {
    Window::EnsureContext();
    // Like the context, it lasts as long as the process.
    static Pipeline& pipeline = *new Pipeline;
    return pipeline;
}

RenderTexture& Pipeline::DrawFrame() {
    stats_ = {};
    // Made first, because a full-screen page among them hides the scene, which then need not be drawn.
    const std::vector<const DrawList*> overlays = BuildOverlays(Screen::Size());
    const bool sceneHidden = std::ranges::any_of(overlays, &DrawList::hidesScreen);
    NoteNewCameras();
    std::vector<const SceneCamera*> cameras = CamerasByDepth();
    const std::vector<const SceneCamera*> onScreen = TakeThoseOf(cameras, nullptr);
    while (!cameras.empty()) {
        RenderTexture& target = *cameras.front()->targetTexture;
        DrawCameras(TakeThoseOf(cameras, &target), target, {});
    }

    RenderTexture& screen = ScreenPicture();
    if (onScreen.empty() || sceneHidden) {
        // Kept while a page hides the scene, which is drawn again the moment the page goes: made anew, the buffer
        // took that frame 10 to 20 ms longer.
        if (!onScreen.empty()) BufferFor(screen);
        screen.BindAsTarget();
        Clear(GL_COLOR_BUFFER_BIT, kBlack);
    } else {
        DrawCameras(onScreen, screen, {});
    }
    PaintOverlays(overlays, Screen::Size());
    DropWhatIsUnused();
    return screen;
}

void Pipeline::DrawToTexture(const SceneCamera& camera, const RenderQueue::Replacement& replacement) {
    if (!camera.targetTexture) throw std::logic_error("A camera needs a target texture to be rendered on request");
    DrawCameras(std::array{&camera}, *camera.targetTexture, replacement);
}

void Pipeline::CopyToWindow() {
    const PixelRect place = Screen::Viewport();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, ScreenPicture().BindAsTarget());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (PixelSize{place.width, place.height} != Screen::SurfaceSize()) Clear(GL_COLOR_BUFFER_BIT, kBlack);
    glBlitFramebuffer(0, 0, place.width, place.height, place.x, place.y, place.x + place.width, place.y + place.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

SkyPainter& Pipeline::Sky() {
    return sky_ ? *sky_ : sky_.emplace(stats_);
}

void Pipeline::FinishClouds() {
    while (Sky().PaintClouds(lists_)) continue;
}

RenderTexture& Pipeline::ScreenPicture() {
    const bool fits = screen_ && screen_->Width() == Screen::Width() && screen_->Height() == Screen::Height();
    return fits ? *screen_ : screen_.emplace(Screen::Width(), Screen::Height());
}

SceneBuffer& Pipeline::BufferFor(const RenderTexture& target) {
    const int samples = target.antiAliased ? Quality::Settings().samples : 1;
    for (PooledBuffer& pooled : buffers_) {
        if (!pooled.buffer.Matches(target.Width(), target.Height(), samples)) continue;
        pooled.lastUsed = Time::Real();
        return pooled.buffer;
    }
    PooledBuffer& made = buffers_.emplace_back(target.Width(), target.Height(), samples);
    made.lastUsed = Time::Real();
    return made.buffer;
}

void Pipeline::DrawCameras(std::span<const SceneCamera* const> cameras, RenderTexture& target,
                           const RenderQueue::Replacement& replacement) {
    SceneBuffer& buffer = BufferFor(target);
    for (const SceneCamera* camera : cameras) DrawCamera(*camera, buffer, camera == cameras.front(), replacement);
    buffer.ResolveInto(target.BindAsTarget());
}

void Pipeline::DrawCamera(const SceneCamera& camera, SceneBuffer& buffer, bool first,
                          const RenderQueue::Replacement& replacement) {
    const View view = camera.GetView();
    const Lighting lighting{view, Environment::Sky(), replacement.shader ? std::nullopt : FitShadows(camera, view)};
    const auto volume = lighting.shadows ? std::optional(Frustum(lighting.shadows->worldToClip)) : std::nullopt;
    const RenderQueue queue = Gather(camera, view, volume, replacement);
    PaintNewTextures(queue);

    const bool showsSky = camera.clear == CameraClear::Sky;
    if (showsSky) FinishClouds();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    if (queue.HasShadowReceivers()) DrawShadows(queue.ShadowCasters(), *lighting.shadows);

    buffer.Bind();
    ClearFor(camera, first);
    meshes_.PaintSurfaces(queue.Opaque(), lighting);
    if (showsSky) sky_->Paint(lighting.sky, view);
    DrawBlended(queue.Blended(), lighting);
    if (!replacement.shader) DrawGhost(lighting);
}

void Pipeline::DrawGhost(const Lighting& lighting) {
    ghost_.Clear();
    if (!AddGhost(ghost_, lighting.view)) return;
    lists_.Paint(ghost_, lighting.view.worldToClip, lighting.view.size, lighting.Haze(), ListDepth::Hidden);
}

bool Pipeline::PrepareCamera(const SceneCamera& camera) {
    NotePrepared();
    const View view = camera.GetView();
    const RenderQueue queue = Gather(camera, view, std::nullopt, {});
    std::vector<Texture*> textures = TexturesOf(queue);
    if (std::ranges::any_of(textures, &Texture::AwaitsPainting)) {
        Texture::PaintSideBySide(textures);
        return true;
    }
    // One a call: with its mipmaps, each took a few milliseconds.
    const auto unsent = std::ranges::find_if(textures, &Texture::AwaitsUpload);
    if (unsent != textures.end()) {
        (*unsent)->Bind();
        return true;
    }
    const std::vector<MeshDraw> draws = MeshesOf(queue);
    if (meshes_.UploadMeshes(draws) || PrepareMix(draws, view, camera.targetTexture.get())) {
        return true;
    }
    // Its buffer and its target are kept made, with something drawn in them.
    if (RenderTexture* target = camera.targetTexture.get()) BufferFor(*target).ResolveInto(target->BindAsTarget());
    return false;
}

void Pipeline::DrawShadows(std::span<const MeshDraw> casters, const ShadowFit& fit) {
    if (!shadowMap_ || shadowMap_->Size() != fit.mapSize) shadowMap_.emplace(fit.mapSize);
    shadowMap_->BeginDrawing();
    meshes_.PaintShadows(casters, fit);
    shadowMap_->BindForLookUp();
}

void Pipeline::DrawBlended(std::span<const BlendedDraw> draws, const Lighting& lighting) {
    const View& view = lighting.view;
    std::vector<MeshDraw> meshes;
    for (size_t i = 0; i < draws.size(); ++i) {
        const auto& what = draws[i].what;
        if (const auto* mesh = std::get_if<MeshDraw>(&what)) meshes.push_back(*mesh);
        if (const auto* effect = std::get_if<const EffectRenderer*>(&what)) (*effect)->AppendTo(effects_, view);
        if (const auto* list = std::get_if<ListDraw>(&what)) lists_.Paint(*list->list, list->toClip, view.size);

        // Neighbours of one kind are painted together.
        if (i + 1 < draws.size() && draws[i + 1].what.index() == what.index()) continue;
        meshes_.PaintSurfaces(meshes, lighting);
        meshes.clear();
        lists_.Paint(effects_, view.worldToClip, view.size, lighting.Haze());
        effects_.Clear();
    }
}

void Pipeline::PaintOverlays(std::span<const DrawList* const> overlays, Vector2 size) {
    glDisable(GL_DEPTH_TEST);
    for (const DrawList* overlay : overlays) lists_.Paint(*overlay, PixelsToClip(size), size);
}

void Pipeline::DropWhatIsUnused() {
    // Kept a little, for one that comes back after a moment, as a popup's does after the ad before it: made anew, a
    // buffer took 10 ms of that frame.
    constexpr double kGraceSeconds = 1;
    buffers_.remove_if([](const PooledBuffer& pooled) { return Time::Real() - pooled.lastUsed > kGraceSeconds; });
    meshes_.DropUnusedMeshes();
    LetCompilerGo();
}

void Pipeline::LetCompilerGo() {
    // Mesa's holds six megabytes, and comes back when it is needed. It is kept while `Prepare` links a program a
    // frame: made anew for each, it took new room every time, and the heap kept four megabytes more.
    if (!std::exchange(preparing_, false)) glReleaseShaderCompiler();
    // The code that builds shaders took a third of the game's resident memory. It is let go after each frame that
    // prepared something, so that it does not pile up behind a loading screen, and once more when a scene has been
    // under way for a while. What runs every frame is mapped again within the next.
    constexpr double kQuietSeconds = 2;
    const bool quiet = lastNew_ >= 0 && Time::Real() - lastNew_ > kQuietSeconds;
    if (std::exchange(prepared_, false) || quiet) ReleaseLibraryCodeAside();
    if (quiet) lastNew_ = -1;
}

void Pipeline::NotePrepared() {
    prepared_ = true;
    lastNew_ = Time::Real();
}

void Pipeline::NoteNewCameras() {
    const auto& cameras = EnabledEntry<SceneCamera>::All();
    if (cameras.empty() || cameras.rbegin()->first < newestCamera_) return;
    newestCamera_ = cameras.rbegin()->first + 1;
    lastNew_ = Time::Real();
}

}  // namespace orb::gl
