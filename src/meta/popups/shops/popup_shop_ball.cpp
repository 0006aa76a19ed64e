/*
 * Runs the ball and trail pages of the shop on the menu's own ball. Show refreshes the ball cells
 * and enters the first page through OnClickPage, which freezes the ball, sets stage and camera,
 * and resets the shelf. Close undoes the stage and the freeze before hiding the popup, while
 * ClosePopup only hides it.
 */
#include "meta/popups/shops/popup_shop_ball.h"

#include "engine/anim/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/image.h"
#include "foundation/sound/audio.h"
#include "meta/game_manager.h"
#include "meta/game_play.h"
#include "meta/menu/game_ui.h"
#include "meta/popups/part_upgrade.h"
#include "meta/popups/shops/popup_upgrade_ball.h"
#include "meta/popups/shops/shelf.h"
#include "meta/service_calls.h"
#include "play/ball/ball_rolv.h"

namespace orb {

void PopupShopBall::Show() {
    Object().SetActive(true);
    for (const auto& cell : pageSkinBall->cells) UpdatePopup(cell->id);
    OnClickPage(0);
}

void PopupShopBall::UpdatePopup(int idBall) {
    // The ball's id serves as the index, since Shelf::Stock numbers cells by position. An id
    // without a cell throws.
    ShopCell& cell = *pageSkinBall->cells.at(idBall);
    cell.iconItem->sprite = GameManager::Instance->OwnLook(idBall).icon;
    cell.levelUpgradeImage->DisplayStar(PlayerData().Upgrade.LevelOf(idBall));
}

void PopupShopBall::OnClickPage(int id) {
    // Show comes through here too, so opening the shop also plays this sound and reports the ball
    // tab.
    Audio::PlaySoundButton();
    currentPage = static_cast<TypePageShop>(id);
    const bool trails = currentPage == TypePageShop::Trail;
    pageSkinBall->Object().SetActive(!trails);
    pageTrail->Object().SetActive(trails);
    onPageShown.Raise(id);

    BallRigidbody->SetKinematic(true);
    ShowTrailStage(trails);
    GameUI::Instance().ViewCamShop(trails ? TypeViewCameraShop::Trail : TypeViewCameraShop::SkinBall);
    (trails ? pageTrail : pageSkinBall)->Reset();
    ReportClick(trails ? "trail_tab" : "ball_tab", "shop_ball");
}

void PopupShopBall::ShowTrailStage(bool shown) {
    GamePlay& loader = GamePlay::Instance();
    SceneObject& container = *GameUI::Instance().BallContainer;
    loader.SetCurrentMapShown(!shown);
    roadPreview->SetPosition(BallRigidbody->Position()).SetActive(shown);
    previewTrailAnimator->SetEnabled(shown);
    container.SetLocalPosition(kZero).SetLocalRotation({});
    // Trails hang on the menu's container during the show and on the rolling ball otherwise.
    // Keeping the local pose gives them the same offset under either parent.
    loader.TrailContainer->SetParent(shown ? &container : &BallRolv::Instance().Object(), Keep::LocalPose);
}

void PopupShopBall::OnFrame() {
    // Asked every frame, so the shelf need not report a preview or a selection. The upgrade popup
    // opens for the selected ball, so the button hides while another is previewed.
    buttonUpgrade->SetActive(currentPage == TypePageShop::SkinBall && pageSkinBall->ShowsSelected());
}

void PopupShopBall::OnClickButtonUpgrade() {
    // Restores the stage first, so that the upgrade popup and its camera start from the normal
    // scene.
    Close();
    popupUpgrade->Show(PlayerData().id_ball);
    GameUI::Instance().ViewCamShop(TypeViewCameraShop::Upgrade);
    Audio::PlaySoundButton();
    ReportClick("upgrade", "shop_ball");
}

void PopupShopBall::Close() {
    ShowTrailStage(false);
    BallRigidbody->SetKinematic(false);
    ClosePopup();
}

void PopupShopBall::ClosePopup() {
    Object().SetActive(false);
}

}  // namespace orb
