/*
 * Compares the safe area with the last one each frame, and rewrites the anchors when it has
 * changed.
 */
#include "meta/widgets/change_save_area.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

namespace orb {

void ChangeSaveArea::OnFrame() {
    const Rect safeArea = Screen::SafeArea();
    if (safeArea.min == lastSafeArea.min && safeArea.size == lastSafeArea.size) return;
    lastSafeArea = safeArea;
    const Vector2 pixels = Object().Require<Canvas>().PixelSize();
    // Anchors are fractions of the canvas: 100 pixels up on one 2000 high gives 0.05.
    for (const auto& rect : SafeAreaRect) rect->SetAnchors(safeArea.min / pixels, safeArea.Max() / pixels);
}

}  // namespace orb
