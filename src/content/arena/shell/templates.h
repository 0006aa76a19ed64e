#pragma once

#include "content/kit/node.h"

/// The frame in which the arena's dialogs and displays stand. Each builder has the file that is named after it.
namespace orb {

class UserInterface;

void BuildLoader();

// These fill the root of a template.
void BuildSpriteManager(SceneObject& root);
void BuildShell(SceneObject& root);
void BuildArenaPage(SceneObject& root);
void BuildPromoPage(SceneObject& root);

// These fill a layer of the shell's canvas, and the shell's fields.
void BuildLevelSelect(UserInterface& ui, kit::Node layer);
void BuildMenuBar(UserInterface& ui, kit::Node layer);
void BuildRunButtons(UserInterface& ui, kit::Node layer);
void BuildOverlays(UserInterface& ui, kit::Node layer);

/// A level's points image, and one star on it.
inline constexpr Vector2 kPointsImageSize{220, 144};
inline constexpr float kPointSize = 74;

}  // namespace orb
