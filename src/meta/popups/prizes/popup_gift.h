#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace orb {

class Image;

/// The gift meter. Each showing fills a fifth of it, an offer adds half, and a full one leads to `PopupGiftOpen`.
class PopupGift final : public Component {
public:
    Ref<Image> img_gift;
    Ref<SceneObject> btn_nothank, btn_reward;
    SoundClipPtr audio;

    void Btn_Accellerate();
    void Btn_nothank();

    void OnEnable() override;

private:
    void LoadData();
    /// Goes on to the gift if that fills the meter, and else to `otherwise`.
    void Fill(float share, Action otherwise);
    void ShowButtons(bool shown) const;
    void Complete();
    void Load_menu();
    void GiveWayTo(SceneObject& screen);
};

}  // namespace orb
