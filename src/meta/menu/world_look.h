#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset_reference.h"

namespace orb {

struct Material;
struct SkyMaterial;

/// The part of `GameUI` that puts a theme in the sky and a surface on the roads.
struct WorldLook {
    std::vector<AssetReference<SkyMaterial>> assetSkybox;  ///< By theme id.
    std::vector<AssetReference<Material>> txtRoad;         ///< By road id.
    std::vector<AssetReference<Material>> txtpipe;
    /// Every map is drawn with these two, so changing them changes what is on the screen.
    std::shared_ptr<Material> matRoad;
    std::shared_ptr<Material> matPipe;

    /// The sky changes on the next frame.
    void GetSkybox(int id);
    /// The theme id of the sky asked for last; -1 before any.
    int SkyShown() const { return skyShown; }
    void GetRoad(int id) const;
    /// That road and theme, or with `v` false the player's own.
    void LoadAssetEvent(bool v, int idroad, int idskybop);
    void LoadOwnLook() { LoadAssetEvent(false, 0, 0); }

private:
    struct LoadOwner : Tracked {
    } loadOwner;
    AssetReference<SkyMaterial> asyncLoadSkybox;
    int skyShown = -1;
};

}  // namespace orb
