/*
 * Lays the two sides out from a common left edge, and does so again when either width changes or a
 * dialog is enabled.
 */
#include "ui/widgets/anchors.h"

#include "ui/generic_dialog.h"

namespace orb {

void AnchorPair::OnFirstFrame() {
    GenericDialog::DialogEnabledEvent.Subscribe(this, &AnchorPair::DoAlign);
}

void AnchorPair::OnFrame() {
    if (Widths() != alignedWidths) DoAlign();
}

void AnchorPair::DoAlign() {
    alignedWidths = Widths();
    const float pairWidth = alignedWidths.x + spaceBetween + alignedWidths.y;
    const Vector2 start = Transform().AnchoredPosition() + Vector2(LeftEdge(pairWidth), 0);
    // Positions are centres: widths 40 and 100 with a gap of 12 make 152, so a centred pair starts
    // at -76 and its centres lie at -56 and 26.
    First().rect.SetAnchoredPosition(start + Vector2(alignedWidths.x / 2, First().yOffset));
    Second().rect.SetAnchoredPosition(start + Vector2(pairWidth - alignedWidths.y / 2, Second().yOffset));
}

float AnchorPair::LeftEdge(float pairWidth) const {
    const float halfWidth = Transform().SizeDelta().x / 2;
    if (horizontalAlign == HAlign::left) return -halfWidth;
    return horizontalAlign == HAlign::right ? halfWidth - pairWidth : -pairWidth / 2;
}

}  // namespace orb
