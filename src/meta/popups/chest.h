#pragma once

#include <span>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace orb {

class Animator;
class Button;
class CanvasGroup;
class Image;
class Text;

/// One cell of a chest room. It only shows things: the room decides what a tap costs and pays.
class Chest final : public Component {
public:
    static inline float selectedScaleX = 1;  ///< The size at which the first cell ends its entrance.
    static inline float selectedScaleY = 1;

    Ref<CanvasGroup> canvasGroup;
    Ref<Button> button;  ///< Can be pressed while the chest is closed.
    Ref<SceneObject> imageAds;
    Ref<Animator> animator;
    Ref<Image> prize;
    Ref<Text> label;

    // Raised by the opening animation
    Event<> onOpened;
    Event<> onPrizeShown;

    /// The cells' entrance, one after another.
    static void ShowanimChest(std::span<const Ref<Chest>> cells);

    void SetPrize(const Sprite& picture, std::string text);
    void ShowClosed() { Play("Chest_Idle", true); }
    void Open() { Play("Chest_Open", false); }
    /// Open, with no animation.
    void ShowOpened() { Play("OpenIdle", false); }
    bool IsClosed() const;
    /// An open chest never has the badge.
    void ShowAdBadge(bool shown);

    void End_Chest() { onOpened.Raise(); }
    void Next() { onPrizeShown.Raise(); }

private:
    void Play(std::string_view state, bool isClosed);
};

}  // namespace orb
