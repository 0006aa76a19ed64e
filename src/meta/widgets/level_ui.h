#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace orb {

class Animator;
class Image;
class Text;

/// One cell of the menu's strip of levels.
class LevelUI final : public Component {
public:
    int id = 0;           ///< Its place in the strip.
    Sprite sp_lock;       ///< For a level that lies behind the player.
    Sprite sp_Curent;     ///< For the others.
    Ref<Animator> level;  ///< On the mark of the level that is next.
    Ref<Text> txtlevel;
    Ref<Image> imglevel;

    /// Shows where it stands against `GameUI::index`.
    void Loadata();
};

}  // namespace orb
