#pragma once

namespace orb {

/// A developer's scene that shows what reaches the game: taps on a button in the middle (counted across
/// launches), drags, typing, the back key, trips to the background, the date and the screen's size.
void BuildInputCheckScene();

}  // namespace orb
