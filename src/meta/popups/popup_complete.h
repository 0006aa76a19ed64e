#pragma once

#include "engine/anim/tween.h"
#include "meta/popups/level_reward.h"

namespace orb {

/// Closes a won level. A needle slides over bands of multipliers, and the claim takes the one that it is in.
class PopupComplete final : public LevelReward {
public:
    struct Band {
        float reach;  ///< How far from the middle it ends, on either side.
        int multiplier;
    };
    static constexpr float distanceMove = 400;
    static constexpr Band kBands[] = {{40, 5}, {140, 4}, {260, 3}, {distanceMove, 2}};

    Ref<SceneObject> obj_spin;  ///< The bands and the needle.
    Ref<SceneObject> img_spin;  ///< The needle.
    Curve needleCurve;          ///< One round trip, in shares of `distanceMove`.
    Ref<Text> txtbtn;
    Ref<SceneObject> txt_objexp;

    static int MultiplierAt(float needleX);

    /// Opens the gift box if a ball is left for it, and else the menu.
    static void GiftBox();

    void Btn_X2Claim();
    void btn_Nothank();

    void OnEnable() override { Loaddata(); }

private:
    void Loaddata();
    void Check_btnBattlePass();
    void SetActiveSpin();
    void Spin();
    void MoveNeedle(float x);
    void StopNeedle();
    void CheckDistance();
    void Complete();
    void Next();
    void PinBall();
    void BackToMenu();
    void Hide() { Object().SetActive(false); }

    int value = 0;  ///< The plain amount.
    int coin = 0;   ///< As the needle multiplies it.
    DelayedCall needleStart;
    Tween needle;
};

}  // namespace orb
