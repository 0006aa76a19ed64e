/*
 * Shows a texture on a quad that is unlit, alpha-blended and visible from both sides. Submit
 * builds the matrix anew for each picture, since a sprite that faces the camera depends on the
 * view.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/assets/primitives.h"
#include "engine/render/render_queue.h"
#include "engine/scene/scene_object.h"

namespace orb {

SpriteRenderer::SpriteRenderer(std::shared_ptr<Texture> texture, Vector2 spriteSize) : size(spriteSize) {
    materials = {
        MakeMaterial({.texture = std::move(texture), .lit = false, .doubleSided = true, .blend = Blend::Alpha})};
    castShadows = false;
}

void SpriteRenderer::Submit(RenderQueue& queue) {
    Matrix4 toWorld = Object().LocalToWorld();
    if (facesCamera) {
        const View& view = queue.GetView();
        const Vector3 axes[] = {view.right, view.up, view.forward};
        // The first three columns are the object's axes, and their lengths are its scale. Only the
        // directions are replaced; the fourth column, the position, stays.
        for (int axis = 0; axis < 3; ++axis) toWorld[axis] = Vector4(axes[axis] * length(toWorld[axis]), 0);
    }
    // The size applies before the object's scale, so the two multiply: size 3 at scale 2 is 6
    // wide.
    const Matrix4 sized = toWorld * Compose(kZero, {}, Vector3(size, 1));
    queue.AddMesh(*this, Primitives::Quad(), materials, sized, {kZero, {1, 1, 0}});
}

}  // namespace orb
