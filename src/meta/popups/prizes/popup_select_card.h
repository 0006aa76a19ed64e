#pragma once

#include <array>

#include "engine/ui/sprite.h"
#include "foundation/singleton.h"
#include "meta/popups/delayed_button.h"

namespace orb {

class Animator;
class Image;
class Text;

/// Deals two of the three kinds of card, of which the player may play one at once.
class PopupSelectCard final : public Singleton<PopupSelectCard> {
public:
    enum Kind { kBonus, kRacing, kChallenge, kKindCount };
    struct Look {
        Sprite frame, picture;
        std::string title;
    };
    struct Card {
        Ref<Image> frame, picture;
        Ref<Text> title;
        Ref<SceneObject> play, playAds;  ///< The free button, and the one that costs a ticket or an ad.
        Kind kind = kBonus;
    };

    std::array<Look, kKindCount> cardsp;
    Card CardLeft, CardRight;
    Ref<Animator> CardAnim;
    Ref<SceneObject> cardIdle;  ///< Shines behind the cards once they lie.
    Ref<SceneObject> Swap;
    Ref<DelayedButton> btn_nothank;

    /// 1 is the left card, and any other the right one.
    void BTN_Play(int id);
    void Btn_Swap();
    void NoThank();

    void OnEnable() override { Load(); }

private:
    void Load();
    void Random_Card();
    void Getcard(const Card& card) const;
    void LoadBTN_Play(bool shown) const;
    void CompleteSwap();
    void Play(Kind kind);
    void BTn_activeFale() { Object().SetActive(false); }
};

}  // namespace orb
