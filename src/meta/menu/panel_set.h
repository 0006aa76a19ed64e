#pragma once

#include "engine/core/ref.h"
#include "meta/menu/page_on_demand.h"

namespace orb {

class PopupGiftBox;
class PopupRating;
class PopupShopBall;
class PopupStore;
class PopupUpgradeBall;
class SceneObject;

/// The part of `GameUI` that knows the pages and popups of the play scene.
struct PanelSet {
    Ref<SceneObject> Loading;
    Ref<SceneObject> pn_Settings;
    Ref<SceneObject> pn_Pause;
    Ref<SceneObject> pnQuit;

    // After a fall or a finish
    Ref<SceneObject> pn_Revival;
    Ref<SceneObject> pn_LevelComplete;
    Ref<SceneObject> pn_LevelCompleteBonus;
    Ref<SceneObject> pn_RaceComplete;
    Ref<SceneObject> pn_OpenCheft;
    PageOnDemand<SceneObject> pnPinBall;
    Ref<PopupRating> popupRating;

    // Prizes
    Ref<SceneObject> pn_Spin;
    Ref<SceneObject> pn_Card;
    Ref<SceneObject> pn_Slotmachine;
    Ref<SceneObject> pn_Gift;
    Ref<SceneObject> pn_GiftOpen;
    Ref<PopupGiftBox> popupGiftBox;

    // Shops
    PageOnDemand<PopupShopBall> popupShopBall;
    Ref<PopupUpgradeBall> popupUpgradeBall;  ///< Which the ball shop opens.
    PageOnDemand<SceneObject> Pn_SHopTheme;
    Ref<PopupStore> popupStore;
    Ref<SceneObject> pn_sugeggstItem;
    Ref<SceneObject> pn_View;  ///< Nothing but a way back, over the whole map seen from above.

    // Bonuses
    PageOnDemand<SceneObject> pn_BattlePass;
    Ref<SceneObject> PN_Dailybonus;
    Ref<SceneObject> pn_Event;
};

}  // namespace orb
