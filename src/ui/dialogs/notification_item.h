#pragma once

#include "economy/notifications_manager.h"
#include "engine/anim/tween.h"
#include "ui/generic_dialog.h"

namespace orb {

class Button;
class Image;
class Text;

/// The card of one offer of lives.
class NotificationItem final : public GenericDialog {
public:
    NotificationName notificationName{};
    Ref<Button> buttonSelf;
    Ref<Image> iconMain;
    Ref<Text> labelTitle, labelDescription;
    Ref<Image> iconQuantity;  ///< The lives fly from here.
    Ref<Text> labelQuantity;

    void UpdateQuantity();
    void MoveToPosition(Vector2 position, float delay);

private:
    Tween tweenMove;
};

}  // namespace orb
