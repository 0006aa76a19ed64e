#pragma once

#include "content/kit/kit.h"
#include "meta/popups/chest.h"
#include "meta/popups/delayed_button.h"
#include "meta/popups/fly_effect.h"
#include "meta/popups/lives_refill.h"

/// Pieces that several of the meta game's popups are made of.
namespace orb {

/// A full screen with no way back: a backdrop, and a title beside the counters. Under those is
/// 1080 x 1730 for its content.
kit::Node Stage(kit::Node parent, std::string name, std::string title, const kit::Tone& tone);

/// A quiet button that appears when its `DelayedButton` is told so, and keeps its room in a flow until then.
struct DeclineView : kit::Fluent<DeclineView> {
    kit::TextButtonView button;
};
DeclineView DeclineButton(kit::Node parent, std::string text = "No thanks");

/// Hangs "+2" and the player's ball on the top right corner of an offer's button.
LivesRefill LivesRefillTag(kit::Node offer);

/// A chest on a tile, 280 x 280 or any other size. The cell is its button.
kit::Part<Chest> ChestCell(kit::Node parent, std::string name);

/// Makes a piece spring into view each time that it is activated.
void SpringIn(kit::Node piece);
/// Plays one of the synthesised effects. For animation events.
Action Sound(std::string_view name);

struct FlyingResource {
    const char* name;
    int& (*balance)(Data_User&);
    Sprite sprite;
    float spriteSize;
    const char* sound;
};
/// A burst that flies to `counter`, which jumps at each landing.
FlyEffect& BuildFlyEffect(kit::Node parent, const FlyingResource& resource, kit::Node counter);

}  // namespace orb
