#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "meta/popups/delayed_button.h"

namespace orb {

class Animator;
class BreakPig;
class Image;
class PinBall;
class SceneCamera;
class Text;

enum class pigstate { idle, ready, break_ };

/// The bonus game after a numbered level. Each visit's drop fills the piggy bank by a tenth; breaking a full one
/// pays its pot and the prizes whose bars are full.
class PopupPinBall final : public Component {
public:
    static constexpr int kTicketPrize = 2;

    Ref<SceneObject> pinballview;  ///< The board and its camera, far from any map.
    Ref<SceneCamera> camera;
    Ref<Image> previewImage;
    Ref<PinBall> board;
    Ref<BreakPig> breakPig;
    Ref<Animator> Pinball;  ///< Of the piggy bank, with a state for each `pigstate`.

    Ref<SceneObject> btnFalling;
    Ref<SceneObject> btnFallingx3;
    Ref<SceneObject> btnBreak;
    Ref<SceneObject> txtnote;
    Ref<DelayedButton> btnNothank;

    std::vector<Ref<Image>> ballPrizeIcons;
    Sprite coinPrize;  ///< Stands for the ball once all are owned.

    // What a broken piggy bank gives
    Ref<SceneObject> popupRw;
    Ref<SceneObject> rw1;
    Ref<Text> txt_ball;
    Ref<SceneObject> rw2;
    Ref<Text> txt_coin;

    void BTNFalling();
    void BTNFallingx3();
    void BTNBreak();
    void BTNNothank();
    void BTNClaim();

    void EndFalling();
    void EndBreak();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowBoard();
    void ShowBallPrize() const;
    void Load(pigstate newState);
    void LoadBTN();
    void HideButtons();
    void ShowPrizes();
    static void ResetPinBall();
    /// Every way out of the game ends here.
    void BackMenu();

    pigstate state = pigstate::idle;
};

}  // namespace orb
