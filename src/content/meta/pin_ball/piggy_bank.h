#pragma once

namespace orb {

class BreakPig;
class SceneObject;

namespace pinball {

/// The pig under the board. Its object has the animator, with the states "BreakIdle", "BreakReady" and "Break".
BreakPig& BuildPiggyBank(SceneObject& board);

}  // namespace pinball
}  // namespace orb
