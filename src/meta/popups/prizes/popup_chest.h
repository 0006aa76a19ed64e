#pragma once

#include <array>
#include <deque>
#include <vector>

#include "meta/popups/chest.h"
#include "meta/popups/delayed_button.h"

namespace orb {

/// The collection room. Each chest adds a mark to the bar of what it hides, and the third mark wins that bar's prize.
/// The board is kept from visit to visit until a bar is complete.
class PopupChest final : public Component {
public:
    enum Kind { kMagnet, kBall, kCoin, kKindCount };
    static constexpr int kChestCount = 12;
    static constexpr int kCoinPrize = 300;
    static constexpr int kMagnetPrize = 2;

    struct Bar {
        Sprite picture;  ///< What its chests show.
        std::array<Ref<SceneObject>, 3> marks;
        Ref<SceneObject> checkVfx;
        int count = 0;
    };

    std::array<Bar, kKindCount> bars;
    Ref<Image> imgRewardBall;
    std::array<Ref<Chest>, kChestCount> itemchest;
    std::array<Kind, kChestCount> reward{};  ///< What each chest hides. A deal shuffles it.

    Ref<Animator> BG;                    ///< The room's light: "BG_ChestIdle", "BG_ChestBuyKey" and "BG_ChestBuyDone".
    std::array<Ref<Image>, 3> imgChest;  ///< The keys.
    Sprite keyOn, keyOff;
    Ref<Animator> keyUI;
    Ref<SceneObject> btnGet3key;
    Ref<DelayedButton> btnNothank;

    void Tap_chest(int id);
    void Wath_3keyads();
    void Nothank();

    void OnEnable() override;

private:
    void ResetReward();
    void RandomRw();
    void Load_IMGkey() const;
    void LoadAdsChest(bool shown) const;
    void Tap(int id);
    Routine LoadBar();
    void AddMark();
    void checkDone(Kind kind);
    Routine ShowBGBuy();
    void WithdrawOffer();
    void Complete();
    void NextPopup();

    int count_chest = 0;        ///< Still closed.
    std::deque<Kind> unmarked;  ///< Found, and on the way to their bars.
    RoutineHandle keyOffer;
};

}  // namespace orb
