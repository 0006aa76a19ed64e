#pragma once

#include "engine/scene/component.h"

namespace orb {

class Text;

/// The timed coin bonus: a few free amounts each day, each after a wait.
class PopupRewardBonus final : public Component {
public:
    Ref<Text> txt_coin;
    Ref<SceneObject> waiting;   ///< Holds the countdown, which the menu keeps up to date.
    Ref<SceneObject> finished;  ///< Shown once the day has no more.
    Ref<SceneObject> btn_x2claim;
    Ref<SceneObject> Btn_CollectCoin;

    void Claimx2();
    void Collect();
    void Back();
    /// Pays the present entry `value` times over, if it is ready.
    void Complete(int value);
    void Complete1() { Complete(1); }

    void OnEnable() override { Load(); }
    void OnFrame() override;

private:
    void Load();
    void Setactive();

    bool shownReady = false;
    DelayedCall offerCollect;
};

}  // namespace orb
