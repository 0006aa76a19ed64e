#pragma once

#include "meta/popups/part_upgrade.h"

namespace orb {

class Animator;
class Button;
struct DataLevelBall;
class ParticleSystem;
class PopupShopBall;
class Text;

/// One of a ball's three parts: a row of slots, and the button that fills the next.
class SpecificUpgrade final : public Component {
public:
    std::vector<Ref<PartUpgrade>> slots;
    Ref<Button> buttonUpgrade;
    Ref<Text> textPrice;
    Ref<SceneObject> MaxLevelImage;

    static int CaculatePriceUpgrade(int level, int currentPoint) { return 10 * currentPoint + 20 * level + 40; }

    void ActivePartUpgrade(int level, int currentPoint, int maxPoint);
};

/// Raises the selected ball's level, a point at a time. A new level brings a new look; it rolls the same.
class PopupUpgradeBall final : public Component {
public:
    static constexpr int maxLevelUpgrade = 3;

    /// How many points each part takes at that level.
    static constexpr int SlotsAt(int level) { return std::min(level, maxLevelUpgrade - 1) + 2; }

    std::vector<Ref<SpecificUpgrade>> specificUpgrades;
    std::vector<Ref<PartUpgrade>> totalBar;
    Ref<LevelUpgradeImage> currentLevelImage;
    Ref<LevelUpgradeImage> nextLevelImage;
    Ref<PopupShopBall> popupShopBall;

    Ref<Animator> animationUpgradeBall;  ///< Ends in `EventOnEndAnimationUpgradeBall`.
    Ref<ParticleSystem> effectUpgradePoint;
    Ref<ParticleSystem> effectUpgradeLevel;

    void Show(int idBall);
    void Close();
    void OnClickedBackButton() { Close(); }
    void OnClickAdsRewardButton();
    /// Buys that part's next point, if the player can pay for it.
    void ActionUpgrade(int part);
    void ReloadPopup() { InitPopup(); }
    void EventOnEndAnimationUpgradeBall();

private:
    DataLevelBall& Record() const;
    void InitPopup();
    void UpgradeBall();

    int currentIdBall = 0;
};

}  // namespace orb
