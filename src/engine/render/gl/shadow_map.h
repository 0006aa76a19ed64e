#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/view.h"

namespace orb::gl {

/// The box of the world that the shadow map covers: a column along the light through what lies just ahead of
/// the camera. It moves in whole texels, so shadows hold still.
struct ShadowFit {
    Matrix4 worldToClip;
    float texelSize;  ///< In the world.
    int mapSize;

    static ShadowFit Ahead(const View& view, const Vector3& towardLight, float distance, int mapSize);
    /// To the map's coordinates and depth, each from 0 to 1.
    Matrix4 WorldToMap() const;
};

/// The depth of whatever the light meets first.
class ShadowMap {
public:
    static constexpr int kTextureUnit = 1;

    explicit ShadowMap(int size);

    int Size() const { return size_; }
    /// Binds it as the target, emptied.
    void BeginDrawing();
    void BindForLookUp();

private:
    int size_;
    Object texture_{Object::Kind::Texture};
    Object framebuffer_{Object::Kind::Framebuffer};
};

}  // namespace orb::gl
