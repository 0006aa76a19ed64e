#pragma once

#include <array>
#include <vector>

#include "meta/popups/chest.h"
#include "meta/popups/delayed_button.h"
#include "meta/popups/lives_refill.h"

namespace orb {

/// The chest room, which comes before the level-complete popup when the player holds three keys. A key or an ad
/// opens a chest; one of the nine holds the ball on offer, and the others coins.
class Open_Chest final : public Component {
public:
    static constexpr int kChestCount = 9;

    std::array<Ref<Chest>, kChestCount> itemchest;
    std::vector<int> coin_bonus;  ///< What the ordinary chests hold, in an order drawn at the first visit.
    Sprite coin;
    Ref<Image> best_rw;

    std::array<Ref<Image>, 3> img_key;
    Sprite key_on, key_off;
    Ref<Text> txtkey;
    LivesRefill lives;
    Ref<SceneObject> btn_get3ky;
    Ref<DelayedButton> btn_nothank;
    Ref<SceneObject> btn_collection;  ///< Offered until the first chest is opened.
    Ref<SceneObject> collectionRoom;

    /// Takes the keys to the collection room instead.
    void GoToCollection();
    void Tap_chest(int id);
    void Wath_3keyads();
    void Nothank() { NextPopup(); }

    // After a chest's lid has opened, and after its prize has been shown
    void EndAnim() { tap = true; }
    void Next();

    void OnCreate() override { randorm_Coin(); }
    void OnEnable() override;

private:
    void randorm_Coin();
    void Load_bonus() const;
    void Load_IMGkey() const;
    void Get_textDimond();
    int CoinsIn(int id) const;
    void Tap(int id);
    void Complete();
    void NextPopup();

    int count_chest = kChestCount;  ///< Still closed.
    int count_best = 0;             ///< The chest with the best prize.
    bool tap = false;               ///< No chest is opening.
};

}  // namespace orb
