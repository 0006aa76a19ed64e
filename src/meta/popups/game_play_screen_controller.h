#pragma once

#include "engine/scene/component.h"

namespace orb {

class Text;

/// The HUD's magnet button. It switches on a stored magnet, or else gets two for a ticket or an ad.
class GamePlayScreenController final : public Component {
public:
    Ref<SceneObject> btn_nitro;
    Ref<Text> txt_magnet;
    Ref<SceneObject> objtickkettbtn;
    Ref<SceneObject> iconAds;

    void BTN_Nitro();

    void OnAfterFrame() override { LoadBTN_Nitro(); }

private:
    void LoadBTN_Nitro() const;
};

}  // namespace orb
