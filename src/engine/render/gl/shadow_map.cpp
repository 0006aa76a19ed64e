/*
 * Fits a light-aligned box to the view and keeps the depth texture that is drawn through it. One
 * matrix takes the world into the map's clip space, and its halved and shifted form serves
 * look-ups.
 */
#include "engine/render/gl/shadow_map.h"

#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/state.h"

namespace orb::gl {
namespace {

/// Half the column's length: a ball high in the air still shades the track below.
constexpr float kReach = 40;
/// How far ahead of the eye the middle lies, in radii. Below 1, since shadows fade towards the rim.
constexpr float kLead = 0.8f;

}  // namespace

ShadowFit ShadowFit::Ahead(const View& view, const Vector3& towardLight, float distance, int mapSize) {
    const float radius = distance / 2;
    const float texelSize = distance / mapSize;
    const Quaternion toLight = Inverse(LookRotation(-towardLight, kForward));
    // With a distance of 100 the radius is 50 and the middle lies 40 ahead, so the box runs from
    // 10 behind the eye to 90 ahead when the light falls square to the view.
    const Vector3 middle = toLight * (view.eye + view.forward * radius * kLead);
    // Rounded along the light's axes, not the world's: with texels of 0.05, 1.23 becomes 1.25.
    const Vector3 snapped = glm::round(middle / texelSize) * texelSize;
    const Matrix4 toClip = Compose(kZero, {}, 1.0f / Vector3(radius, radius, kReach)) * Compose(-snapped, toLight);
    return {toClip, texelSize, mapSize};
}

Matrix4 ShadowFit::WorldToMap() const {
    return Compose(Vector3(0.5f), {}, Vector3(0.5f)) * worldToClip;
}

ShadowMap::ShadowMap(int size) : size_(size) {
    glBindTexture(GL_TEXTURE_2D, texture_.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Look-ups give the outcome of a depth comparison; ES 3.0 allows linear filtering of depth
    // only in this mode.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_.Name(), 0);
    RequireComplete(size, size);
}

void ShadowMap::BeginDrawing() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
    glViewport(0, 0, size_, size_);
    SetBlending(false);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BindForLookUp() {
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    glBindTexture(GL_TEXTURE_2D, texture_.Name());
    // Later texture calls act on the active unit, so unit 0 is made active again.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace orb::gl
