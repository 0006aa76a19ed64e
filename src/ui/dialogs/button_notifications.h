#pragma once

#include "engine/anim/tween.h"
#include "engine/ui/sprite.h"
#include "ui/generic_dialog.h"

namespace orb {

class Button;
class Image;
class Text;

/// Opens the offers, and counts those that wait on its badge. It slides out of view for a level.
class ButtonNotifications final : public GenericDialog {
public:
    Ref<Image> imageSelf;
    Ref<Button> button;
    Ref<Text> badgeLabel;
    Sprite spriteBadgeOff, spriteBadgeOn;
    bool hasBadge = false;
    Vector2 buttonInAnchorPos;  ///< Its place in the menu.
    bool isActive = false;      ///< It has slid in.

    void RefreshBadge();
    void RefreshBadge(float delay);
    void HideBadge() { ShowBadge(false); }
    void SlideIn();
    void SlideOut();

    void OnFirstFrame() override;

private:
    void OnOffersChanged();
    void ShowBadge(bool shown);
    Tween SlideTo(Vector2 position, float seconds);

    bool badgeRefreshing = false;
    Tween tweenMove;
};

}  // namespace orb
