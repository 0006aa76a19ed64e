/*
 * Renders the scene through an orthographic camera into a texture shown on the shadow plane: the
 * first frame sets both up, then a routine draws once at each frame's end.
 */
#include "play/camera/shadow_cam.h"

#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_camera.h"
#include "engine/scene/scene_object.h"

namespace orb {

void ShadowCam::OnFirstFrame() {
    const auto texture = std::make_shared<RenderTexture>(captureWidth, captureHeight, TextureOptions{.mipmaps = true});
    texture->antiAliased = false;

    camera = Object().Get<SceneCamera>();
    camera->orthographicSize = shadowPlane->LocalScale().x / 2;
    camera->targetTexture = texture;
    // Switched off so that it draws only when Capture asks it to, with the replacement shader.
    camera->SetEnabled(false);

    shadowPlane->Require<Renderer>().OwnMaterial().texture = texture;
    shadowPlane->SetActive(false);  // Until there is something to show.
}

Routine ShadowCam::Capture() {
    co_await EndOfFrame{};
    camera->RenderWithShader(*shadowShader, "ColorCoding");
    shadowPlane->SetActive(true);
}

void ShadowSprite::OnCreate() {
    Object().Require<Renderer>().castShadows = true;
}

}  // namespace orb
