#pragma once

#include "meta/popups/delayed_button.h"

namespace orb {

/// After a fall with no life left: go on from the checkpoint for an offer, or start the level again.
class PopupRevival final : public Component {
public:
    Ref<DelayedButton> btn_nothank;

    void Revival();
    void BTN_nothank();

    void OnEnable() override;

private:
    void Complete();
    void Complete_Norevival();
    void CloseWithLives(int lives);
};

}  // namespace orb
