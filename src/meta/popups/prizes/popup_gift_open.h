#pragma once

#include "engine/ui/sprite.h"
#include "foundation/singleton.h"
#include "meta/popups/delayed_button.h"

namespace orb {

class Animator;
class Image;
class Text;

/// The gift of a full meter, opened for a ticket or an ad. It holds coins, or now and then the ball on offer.
class PopupGiftOpen final : public Singleton<PopupGiftOpen> {
public:
    Ref<Animator> gift_anim;  ///< Its state "GiftBox_Open" ends in `EndanimGift`.
    Ref<DelayedButton> btn_nothank;
    Ref<SceneObject> btn_reward;
    Ref<SceneObject> prize;  ///< Holds the two below.
    Ref<Image> img_rw;
    Ref<Text> txt;
    Sprite coin;

    void Btn_Opengift();
    void Btn_nothank();
    void EndanimGift();

    void OnEnable() override { LoadData(); }

private:
    void LoadData();
    void HideButtons() const;
    void Complete();
    void Load_menu();

    bool holdsBall = false;
    int coin_bonus = 0;
};

}  // namespace orb
