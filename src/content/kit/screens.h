#pragma once

#include "content/kit/buttons.h"

namespace orb::kit {

// These make a canvas of an object. What is built in it lies in the safe area.

/// At least 1080 x 1920: up to 2520 high, or up to 1440 wide.
Node PortraitCanvas(SceneObject& object, int sortingOrder = order::kHud);
/// 1536 high, and from 2048 to 3584 wide.
Node LandscapeCanvas(SceneObject& object, int sortingOrder = order::kHud);

// These cover the whole screen, the unsafe edges too, and take the pointer.

/// A sky with clouds.
Node Backdrop(Node parent, const Tone& tone = tone::kBlue);
/// Darkens what is behind it.
Part<Image> Dimmer(Node parent);

struct PopupStyle {
    float width = 900;  ///< Of the card. Its content has 128 less.
    Tone frame = tone::kBlue;
    Tone ribbon = tone::kPink;
    bool dimmed = true;  ///< False: it neither darkens nor blocks what is around its card.
    bool framed = true;  ///< False: no card is drawn, and the content stands on the darkness.
};

/// Its object is the whole popup: the one to activate, and to add the popup's component to. What is built in it
/// goes down the card in a column.
struct PopupView : Fluent<PopupView> {
    Part<Text> title;
    Node card;

    /// Adds the red cross on the card's corner.
    IconButtonView CloseButton(std::string name = "Close") const;
};

/// A card under a ribbon, or without one if the title is empty. It is as high as its content, shrinks to fit the
/// screen, and eases in whenever it is activated, in a pause too. It starts active.
PopupView Popup(Node parent, std::string name, std::string title, const PopupStyle& style = {});

/// What is built in a page goes in the area under its header, to be placed freely.
struct PageView : Fluent<PageView> {
    Part<Text> title;
    IconButtonView back;  ///< Named "Back".
    Node header;          ///< With room for a counter `At(Right)`.
    Node backdrop;        ///< Hide it to let the world show.
};

/// A full screen with a backdrop, a title and a back button. It fades in whenever it is activated.
PageView Page(Node parent, std::string name, std::string title, const Tone& tone = tone::kBlue);

}  // namespace orb::kit
