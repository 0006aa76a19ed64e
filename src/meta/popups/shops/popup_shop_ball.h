#pragma once

#include "engine/scene/component.h"

namespace orb {

class Animator;
class PopupUpgradeBall;
class RigidBody;
class Shelf;

enum class TypePageShop { SkinBall, Trail };

/// The shop of balls and trails, which are tried on the menu's own ball.
class PopupShopBall final : public Component {
public:
    Ref<Shelf> pageSkinBall;
    Ref<Shelf> pageTrail;
    Ref<SceneObject> buttonUpgrade;
    Ref<PopupUpgradeBall> popupUpgrade;
    Event<int> onPageShown;

    Ref<RigidBody> BallRigidbody;
    Ref<SceneObject> roadPreview;  ///< Takes the map's place while a trail is shown off.
    Ref<Animator> previewTrailAnimator;

    void Show();
    /// Gives the menu its scene back.
    void Close();
    void ClosePopup();
    void OnClickPage(int id);
    void OnClickButtonUpgrade();
    /// Redraws a ball for its upgrade level.
    void UpdatePopup(int idBall);

    void OnFrame() override;

private:
    void ShowTrailStage(bool shown);

    TypePageShop currentPage = TypePageShop::SkinBall;
};

}  // namespace orb
