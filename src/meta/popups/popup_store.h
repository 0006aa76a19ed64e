#pragma once

#include "engine/scene/component.h"

namespace orb {

class Animator;

enum class TypeRequestOpen { Menu, Popup };

/// Free coins for a ticket or an ad, and a free ticket for an ad.
class PopupStore final : public Component {
public:
    static constexpr int kCoinBundle = 200;

    Ref<Animator> coinOffer;  ///< Makes it stand out.

    void Show(TypeRequestOpen openedFrom);
    /// Points out the coin offer, to a player whose coins are short.
    void MoveBundleCoint();
    void Close();
    void OnClickBackButton();

    void BuyBundleCoin();
    void BuyBundleTicket();

private:
    TypeRequestOpen type = TypeRequestOpen::Menu;
};

}  // namespace orb
