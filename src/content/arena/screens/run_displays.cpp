/*
 * Builds what the player sees while a run goes on: the clock, a badge for free play, and two
 * plates with a draining bar. The plates come from one template that fills the fields both display
 * types have in common, after which the caller adds the content of its own type. Finished displays
 * are stored in the shell's fields.
 */
#include "ui/displays/run_displays.h"

#include "content/arena/screens/pieces.h"

namespace orb {

using namespace kit;

namespace {

// Shared by the clock and the plates below it, which keeps them in one column.
constexpr float kFromRight = -450;
constexpr float kWidth = 420;

/// A plate under the clock, with a bar along its foot.
template <class T>
T& BuildDeadline(Node layer, std::string name, const Tone& tone) {
    // With the clock centred at -80 and 116 high, its foot is at -138. This plate is centred at
    // -222 and 144 high, so its top is at -150, which leaves a gap of 12. Both deadlines take this
    // same place.
    const auto plate = Plate(layer).Named(std::move(name)).Size(kWidth, 144).CenteredOn(TopRight, {kFromRight, -222});
    const BarView bar = ProgressBar(plate, 1, tone).Size(kWidth - 44, 36).At(Bottom, {0, 16});
    T& display = AsDisplay<T>(plate);
    display.slider = bar.fill;
    display.sliderBg = bar;
    return display;
}

void BuildClock(UserInterface& ui, Node layer) {
    const auto plate = Plate(layer).Named("RunTime").Size(kWidth, 116).CenteredOn(TopRight, {kFromRight, -80});
    Icon(plate, icon::kClock, 84).At(Left, {18, 0});
    auto& clock = AsDisplay<DisplayGameTime>(plate);
    std::tie(clock.minsecText, clock.hundredsText) = TimeReadout(plate, {46, 3}, type::kNumber.Sized(66));
    ui.displayGameTime = clock;
}

void BuildWildcardBadge(UserInterface& ui, Node layer) {
    const Captioned tag = Tag(layer, "FREE PLAY", tone::kPurple).Size(290, 80).CenteredOn(Top, {-160, -184}).Hidden();
    auto& badge = AsDisplay<DisplayWildcardGame>(tag);
    badge.image = Icon(tag, icon::kWildcard, 92).CenteredOn(Left, {-8, 2});
    ui.displayWildcardGame = badge;
}

}  // namespace

void BuildRunDisplays(UserInterface& ui, Node layer) {
    BuildClock(ui, layer);
    BuildWildcardBadge(ui, layer);

    auto& points = BuildDeadline<DisplayGamePoints>(layer, "PointsInReach", tone::kGold);
    points.points = StarRow(Box(points.Object()).At({0, 24}), 68);
    ui.displayGamePoints = points;

    auto& best = BuildDeadline<DisplayGameBestTime>(layer, "BestTime", tone::kGreen);
    Icon(best.Object(), icon::kTrophy, 68).At(Left, {30, 24});
    std::tie(best.minsecText, best.hundredsText) =
        TimeReadout(best.Object(), {44, 26}, type::kNumber.Colored(color::kGold));
    ui.displayGameBestTime = best;
}

}  // namespace orb
