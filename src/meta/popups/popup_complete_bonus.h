#pragma once

#include "meta/popups/level_reward.h"

namespace orb {

/// Closes a bonus map: its coins times the multiplier of the zone reached, or twice that for an offer.
class PopupCompleteBonus final : public LevelReward {
public:
    Ref<Text> multiplier;

    void Btn_X2Claim();
    void btn_Nothank();

    void OnEnable() override { Loaddata(); }

private:
    static int PlainAmount();

    void Loaddata();
    void Complete();
    void Complete_Nothank();
    void Next();
};

}  // namespace orb
