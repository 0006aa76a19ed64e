#pragma once

#include "foundation/singleton.h"

namespace orb {

class Shelf;

/// The shop of skies and roads, which are tried on the menu's own map.
class Shop_Theme final : public Singleton<Shop_Theme> {
public:
    static constexpr int kThemeTab = 2;
    static constexpr int kRoadTab = 3;

    Ref<Shelf> objlistTheme;
    Ref<Shelf> objlistRoad;

    void BTn_Tab(int id);
    void LoadData();

    void OnEnable() override;
};

}  // namespace orb
