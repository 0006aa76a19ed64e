#pragma once

#include <vector>

#include "ui/generic_dialog.h"

/// What is shown during a run.
namespace orb {

class Image;
class Text;

class DisplayGameTime final : public GenericDialog {
public:
    Ref<Text> minsecText, hundredsText;

    void Reset() { UpdateTime(0); }
    void UpdateTime(float seconds);

    void OnEnable() override { Reset(); }
    void OnAfterFrame() override;
};

/// A display with a bar that runs down to a deadline.
class DisplayDeadline : public GenericDialog {
public:
    Ref<Image> slider, sliderBg;

    void Show() override;
    void Hide() override;

protected:
    /// The bar is full at the run time `start` and empty at `end`.
    void RunDown(float start, float end);

private:
    void SetSliderActive(bool active);
};

/// The record to beat, on a level that has all its points.
class DisplayGameBestTime final : public DisplayDeadline {
public:
    Ref<Text> minsecText, hundredsText;

    void SetTime(float seconds);
    void Reset();

    void OnAfterFrame() override;

private:
    float displayTime = 0;
};

/// The points that can still be won. The bar runs down once for each, and then that point goes dark.
class DisplayGamePoints final : public DisplayDeadline {
public:
    std::vector<Ref<Image>> points;

    void Reset();

    void OnEnable() override { Reset(); }
    void OnAfterFrame() override;

private:
    std::vector<float> timesForLevel;
    int currentPoints = 0;
    float pointStartTime = 0;
};

/// Active while the run is a wildcard game.
class DisplayWildcardGame final : public GenericDialog {
public:
    Ref<Image> image;
};

}  // namespace orb
