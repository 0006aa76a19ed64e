/*
 * Gives render tests a fixture with a running engine, a camera and a small screen, plus colours
 * and a comparison with tolerance. A test shows meshes, calls Shoot to keep a picture, and reads
 * it with At, either by pixel or by world point. The engine is a base class, so it exists before
 * the camera is created in its scene.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/assets/primitives.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_camera.h"
#include "support/test_engine.h"

namespace orb {

inline constexpr Color kPureRed{1, 0, 0};
inline constexpr Color kPureGreen{0, 1, 0};
inline constexpr Color kPureBlue{0, 0, 1};

// A plain mean of the channels, not weighted for the eye; meant for comparing one picture with
// another.
inline float Brightness(const Color& color) {
    return (color.r + color.g + color.b) / 3;
}

/// For EXPECT_TRUE.
inline testing::AssertionResult IsColor(const Color& actual, const Color& expected, float tolerance = 0.02f) {
    const Color off = actual - expected;
    // The worst channel decides, and alpha counts too. The default tolerance of 0.02 is about 5
    // levels out of 255.
    if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "it is " << actual.r << ' ' << actual.g << ' ' << actual.b << ' ' << actual.a;
}

/// A small black screen, seen by a camera at z = -10 that looks at the origin.
class Stage : public testing::Test, public TestEngine {
protected:
    Stage() { Screen::SetSurfaceSize({200, 200}); }

    // Unlit, so an opaque surface shows the very colour given and tests need not work out the
    // light.
    static MaterialPtr Flat(const Color& color, Blend blend = Blend::Opaque) {
        return MakeMaterial({.color = color, .lit = false, .blend = blend});
    }
    static MeshRenderer& Show(const MeshPtr& mesh, const MaterialPtr& material, const Vector3& position,
                              const Vector3& scale = kOne) {
        return Scene::Create("Thing", position).SetLocalScale(scale).Add<MeshRenderer>(mesh, material);
    }

    void Shoot() { picture = Graphics::Screenshot(); }
    Color At(int x, int y) const { return ToColor(picture.At(x, y)); }
    /// What the last picture shows where a point of the world lies.
    Color At(const Vector3& point) const {
        // Projects with the camera as it is now, so a camera moved since the last shot gives the
        // wrong pixel. The point must also lie within the picture.
        const Vector3 pixel = camera.WorldToScreenPoint(point);
        return At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    SceneCamera& camera =
        Scene::Create("Camera", {0, 0, -10}).Add<SceneCamera>(CameraSettings{.clear = CameraClear::SolidColor});
    Bitmap picture;
};

}  // namespace orb
