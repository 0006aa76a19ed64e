#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/sprite.h"

namespace orb {

class Animator;
class Image;
class SceneObject;
class Text;

/// The part of `GameUI` that shows the player's lives, coins and keys, and what happens to them in play.
struct HudView {
    Ref<SceneObject> GamePlayUI;   ///< All that belongs to play.
    Ref<SceneObject> pn_GamePlay;  ///< Its controls, which make way for popups.
    Ref<SceneObject> barball;      ///< The progress bar.
    Ref<SceneObject> Btn_exit;     ///< Leaves a prize level.

    Ref<Text> txt_coin;
    Ref<SceneObject> key_bar;
    std::array<Ref<SceneObject>, 3> key;
    std::vector<Ref<Image>> lives;
    Sprite live_none;

    Ref<SceneObject> btn_skip;
    Ref<SceneObject> iconAds;
    Ref<SceneObject> objtickkettbtn;

    Ref<Animator> Templates_txtkey;
    Ref<Animator> Templates_txtcoin;
    Ref<Animator> Templates_txtcheckpoint;

    int coin_cur = 0;  ///< Picked up on this map; the finish pays them.

    void LoadCoin_Key() const;
    void UpdateCurrentCoin() const;
    void Load_UILive() const;
    void addLive() const;
    void Add_liveFull() const;
    /// Pops up the text for "coin" or "key", or else for a checkpoint.
    void Init_text(std::string_view txt) const;
    /// Shows the skip button, with what it costs.
    void Load_Btn_Skip() const;
};

}  // namespace orb
