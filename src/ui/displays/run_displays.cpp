/*
 * Reads the run's clock after the frame and shows it as digits or as a bar that empties. The
 * best-time and points displays share one straight-line run-down and differ in the span they give
 * it. The points display moves on to a new span each time a point is lost.
 */
#include "ui/displays/run_displays.h"

#include "economy/economy.h"
#include "engine/anim/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "play/run/game.h"
#include "ui/widgets/readouts.h"

namespace orb {

void DisplayGameTime::UpdateTime(float seconds) {
    ShowSplitTime(*minsecText, *hundredsText, seconds);
}

void DisplayGameTime::OnAfterFrame() {
    UpdateTime(Game::levelTime());
}

// FadeTo goes through neither this nor Hide, so a fade leaves the bar's two objects as they are.
void DisplayDeadline::Show() {
    GenericDialog::Show();
    SetSliderActive(true);
}

void DisplayDeadline::Hide() {
    GenericDialog::Hide();
    SetSliderActive(false);
}

void DisplayDeadline::SetSliderActive(bool active) {
    slider->Object().SetActive(active);
    sliderBg->Object().SetActive(active);
}

// With start 10 and end 30, a run time of 15 gives 15 / 20 = 0.75. An empty span would divide by
// zero, so it counts as full.
void DisplayDeadline::RunDown(float start, float end) {
    slider->fillAmount = end == start ? 1 : Clamp01((end - Game::levelTime()) / (end - start));
}

void DisplayGameBestTime::SetTime(float seconds) {
    displayTime = seconds;
    ShowSplitTime(*minsecText, *hundredsText, seconds);
}

void DisplayGameBestTime::Reset() {
    ShowSplitTime(*minsecText, *hundredsText, 0);
    slider->fillAmount = 1;
}

void DisplayGameBestTime::OnAfterFrame() {
    RunDown(0, displayTime);
}

void DisplayGamePoints::Reset() {
    timesForLevel = Economy::GetPointTimesForLevel(Game::currentLevelNumber);
    // Missing times become 0, so each point has an entry to index.
    timesForLevel.resize(points.size());
    currentPoints = static_cast<int>(points.size());
    pointStartTime = 0;
    // A darkening still under way would go on tinting its point after the reset.
    for (const auto& point : points) Tween::KillAll(point.Get());
    ShowPoints(points, currentPoints);
    slider->fillAmount = 1;
}

void DisplayGamePoints::OnAfterFrame() {
    constexpr float kDarkenSeconds = 0.1f;
    // A restart zeroes the timer only some frames after it has reset this.
    if (Game::levelTime() < pointStartTime) Reset();
    if (currentPoints == 0) return;

    // The last entry runs out first: with three points left the limit is index 2, and that time
    // then starts the span that ends at index 1.
    const float limit = timesForLevel[currentPoints - 1];
    RunDown(pointStartTime, limit);
    if (Game::levelTime() <= limit) return;
    pointStartTime = limit;
    --currentPoints;
    tween::Tint(*points[currentPoints], kPointMissing, kDarkenSeconds).SetUnscaled();
}

}  // namespace orb
