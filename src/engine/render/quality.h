#pragma once

namespace orb {

/// What a quality level trades for speed. Shadows are always a stable fit: they do not swim as the camera moves.
struct QualitySettings {
    int samples;           ///< Per pixel, for smooth edges.
    int shadowMapSize;     ///< Texels a side.
    float shadowDistance;  ///< How far from the camera shadows reach; 0 is no shadows.
    bool softShadows;
    bool crispTextures;  ///< Extra filtering for surfaces at grazing angles.
};

class Quality {
public:
    static constexpr int kBestLevel = 2;

    /// From 0 to `kBestLevel`, which is the level at the start.
    static int Level();
    /// Replaces the settings with that level's. A level out of range is the nearest one.
    static void SetLevel(int level);
    /// The settings in force, which may be adjusted one by one.
    static QualitySettings& Settings();
};

}  // namespace orb
