#pragma once

#include "meta/popups/delayed_button.h"
#include "meta/popups/lives_refill.h"

namespace orb {

/// What the popups that pay for a won level share: the coins as they are, or more of them and full lives for an offer.
class LevelReward : public Component {
public:
    Ref<Text> txt_coinbonus;
    LivesRefill lives;
    Ref<SceneObject> btn_x2claim;
    Ref<DelayedButton> btn_nothank;

protected:
    void Present(int plainAmount);
    void HideButtons();
    void Pay(int amount);
    void PayClaim(int amount);
};

}  // namespace orb
