/*
 * Puts looks on the world by id: the sky through a load that ends later, the road and pipe by
 * painting over shared materials at once.
 */
#include "meta/menu/world_look.h"

#include "engine/render/material.h"
#include "engine/render/sky.h"
#include "meta/game_manager.h"

namespace orb {
namespace {

void Repaint(Material& material, const AssetReference<Material>& look) {
    // The contents are copied, so the asset can be released straight away. A failed load keeps the
    // old look.
    if (const auto loaded = Assets::Load<Material>(look.Address())) material = *loaded;
    Assets::Release(look.Address());
}

}  // namespace

void WorldLook::GetSkybox(int id) {
    skyShown = id;
    asyncLoadSkybox.Release();
    asyncLoadSkybox = assetSkybox.at(id);
    asyncLoadSkybox.Load(&loadOwner, [](const std::shared_ptr<SkyMaterial>& sky) {
        if (sky) Environment::SetSky(sky);
    });
}

void WorldLook::GetRoad(int id) const {
    Repaint(*matRoad, txtRoad.at(id));
    Repaint(*matPipe, txtpipe.at(id));
}

void WorldLook::LoadAssetEvent(bool v, int idroad, int idskybop) {
    GetRoad(v ? idroad : PlayerData().id_road);
    GetSkybox(v ? idskybop : PlayerData().id_skybox);
}

}  // namespace orb
