#pragma once

#include "engine/scene/component.h"
#include "meta/popups/lives_refill.h"

namespace orb {

class Text;

/// The result of a race. It pays by place, or double, with full lives, for a ticket or an ad.
class LevelRace_Complete final : public Component {
public:
    Ref<Text> txt_coinbonus;
    Ref<Text> txt_place;
    LivesRefill lives;  ///< What the double claim would give back.
    Ref<SceneObject> btn_x2claim;
    Ref<SceneObject> btn_nothank;

    void Btn_X2Claim();
    void btn_Nothank();

    void OnEnable() override { Loaddata(); }

private:
    void Loaddata();
    void Setactive_nothank();
    void Complete();
    void Pay(int amount);
    void Next();

    int coin = 0;
    bool show = false;  ///< The prize has been paid.
};

}  // namespace orb
