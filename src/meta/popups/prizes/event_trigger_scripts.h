#pragma once

#include "meta/popups/prizes/popup_gift_open.h"
#include "meta/popups/prizes/popup_select_card.h"

namespace orb {

/// Takes the events of the animation on its object to the popup that they are meant for.
class EventTrigger_Scripts final : public Component {
public:
    void End() { PopupGiftOpen::Instance().EndanimGift(); }
    void Card_IdleOn() { PopupSelectCard::Instance().cardIdle->SetActive(true); }
    void Card_Idleoff() { PopupSelectCard::Instance().cardIdle->SetActive(false); }
};

}  // namespace orb
