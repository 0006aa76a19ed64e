/*
 * Places two widgets next to each other: the base class does the layout, and its subclasses say
 * which widgets and vertical offsets to use. The base fetches both sides anew through First and
 * Second whenever it needs them. It remembers the widths it last laid out and compares them with
 * the current ones on each frame.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace orb {

enum class HAlign { left, center, right };

/// Keeps two of its siblings side by side on its own rect as their widths change.
class AnchorPair : public UiComponent {
public:
    HAlign horizontalAlign = HAlign::center;
    float spaceBetween;

    // Call this after changing the alignment, the gap or an offset, because OnFrame compares just
    // the widths.
    void DoAlign();

    void OnFirstFrame() override;
    void OnFrame() override;

protected:
    struct Side {
        // A reference, so a subclass's widgets must be set before the first OnFrame.
        RectTransform& rect;
        float yOffset;
    };

    explicit AnchorPair(float spaceBetween) : spaceBetween(spaceBetween) {}

    virtual Side First() const = 0;
    virtual Side Second() const = 0;

private:
    Vector2 Widths() const { return {First().rect.SizeDelta().x, Second().rect.SizeDelta().x}; }
    float LeftEdge(float pairWidth) const;

    Vector2 alignedWidths;
};

class AnchorImageText final : public AnchorPair {
public:
    Ref<Image> image;
    Ref<Text> text;
    float imageYOffset = 0;
    float textYOffset = 0;

    AnchorImageText() : AnchorPair(12) {}

private:
    Side First() const override { return {image->Transform(), imageYOffset}; }
    Side Second() const override { return {text->Transform(), textYOffset}; }
};

class AnchorTextText final : public AnchorPair {
public:
    Ref<Text> text1, text2;
    float text1YOffset = 0;
    float text2YOffset = 0;

    AnchorTextText() : AnchorPair(2) {}

private:
    Side First() const override { return {text1->Transform(), text1YOffset}; }
    Side Second() const override { return {text2->Transform(), text2YOffset}; }
};

}  // namespace orb
