#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace orb {

/// A sky, and the light and haze that go with it. The defaults are a clear day.
struct SkyMaterial {
    Color zenith{0.13f, 0.45f, 0.93f, 1};
    Color horizon{0.78f, 0.92f, 1.0f, 1};  ///< Also the colour of the haze.
    Color nadir{0.16f, 0.50f, 0.90f, 1};   ///< What shows between the clouds below.

    /// The sun or moon that is seen. It hangs low, where a camera that looks down a track can see it.
    Color sun{1.0f, 0.96f, 0.80f, 1};
    float sunAzimuth = 11;   ///< Degrees clockwise from +z.
    float sunElevation = 6;  ///< Degrees above the horizon.
    float sunSize = 2.2f;    ///< Its radius in degrees; 0 is no sun.
    float sunGlow = 1;

    Color cloudLight{1, 1, 1, 1};
    Color cloudShade{0.58f, 0.73f, 0.97f, 1};
    float cloudOpacity = 1;
    float cloudTurn = 0;  ///< Degrees about the vertical: shows other clouds ahead.
    float stars = 0;      ///< Their brightness, 0 to 1.

    /// The light that casts shadows. It is steep, so that the ball's shadow tells where it will land.
    Vector3 towardLight{-0.34f, 0.94f, 0.04f};
    Color light{0.42f, 0.38f, 0.28f, 1};
    Color ambientAbove{0.64f, 0.67f, 0.78f, 1};  ///< What reaches a surface that faces up, even in shadow.
    Color ambientBelow{0.62f, 0.66f, 0.80f, 1};

    float hazeStart = 35;  ///< The distance at which things begin to fade into the sky.
    float hazeEnd = 260;   ///< The distance at which they are gone.
};

/// The sky over every camera.
class Environment {
public:
    static const SkyMaterial& Sky();
    /// Null is the default sky.
    static void SetSky(std::shared_ptr<const SkyMaterial> sky);
};

}  // namespace orb
