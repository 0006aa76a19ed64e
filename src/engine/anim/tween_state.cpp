/*
 * Works out what a tween shows at a given time and which callbacks fall due on the way there. Seek
 * turns time into a loop and a progress, and Show eases that and hands it to `show` or, for a
 * sequence, to the steps, which are sought in turn. Time may also run backwards, as in a yoyo
 * sequence, and then Rewind takes back steps whose start lies ahead again.
 */
#include "engine/anim/tween_state.h"

#include <ranges>
#include <utility>

namespace orb {
namespace {

/// Frame times that should add up to a duration do, whichever way they were rounded.
constexpr double kTimeSlack = 1e-5;

}  // namespace

void TweenState::Seek(double time) {
    const double played = time - delay;
    if (played < -kTimeSlack) return Rewind();

    // With 3 loops of 2 seconds the end is at 6 seconds, less the slack, and `loop` below becomes
    // 2. Without a duration even an endless tween ends at once, which also avoids dividing by
    // zero.
    const bool ends = duration <= 0 || (loops != kForever && played >= duration * loops - kTimeSlack);
    if (ends && complete_) return;
    complete_ = false;
    Start();

    // One long frame may span several loops; each is finished in turn, so none loses its last
    // value or its OnLoop.
    const int loop = ends ? std::max(loops, 1) - 1 : static_cast<int>(played / duration);
    while (loop_ < loop && IsAlive()) FinishLoop();
    loop_ = loop;
    Show(ends ? 1 : played / duration - loop);
    Call(onUpdate);
    if (!ends) return;

    complete_ = true;
    Call(onLoop);
    Call(onComplete);
}

void TweenState::AddStep(double start, std::shared_ptr<TweenState> tween) {
    tween->isStep = true;
    duration = std::max(duration, start + tween->TotalDuration());
    // Steps stay sorted by start, and those with the same start keep the order in which they were
    // added.
    steps_.insert(std::ranges::upper_bound(steps_, start, {}, &Step::start), {start, std::move(tween)});
}

void TweenState::Call(const Action& callback) const {
    if (callback && IsAlive()) callback();
}

void TweenState::Start() {
    if (std::exchange(started_, true)) return;
    Call(onStart);
    // Only ever once: each later loop of a sequence starts from the same values as the first.
    Call(std::exchange(begin, {}));
}

void TweenState::FinishLoop() {
    Show(1);
    Call(onLoop);
    ++loop_;
    // A yoyo plays back from where it is, so only a restart rewinds the steps. Going from last to
    // first lets the earliest step have the final say over a value that several of them set.
    if (loopKind != Loop::Restart || !IsAlive()) return;
    for (const Step& step : steps_ | std::views::reverse) step.tween->Rewind();
}

void TweenState::Show(double progress) {
    if (!IsAlive()) return;
    const bool backwards = loopKind == Loop::Yoyo && loop_ % 2 == 1;
    const auto linear = static_cast<float>(backwards ? 1 - progress : progress);
    const float eased = curve.IsEmpty() ? Eased(ease, linear) : curve.Evaluate(linear);
    if (show) return show(eased);
    ShowSteps(std::max(eased, 0.0f) * duration);
}

void TweenState::ShowSteps(double time) {
    const auto hasCome = [time](const Step& step) { return time >= step.start - kTimeSlack; };
    for (const Step& step : steps_ | std::views::reverse) {
        if (!hasCome(step)) step.tween->Rewind();
    }
    // Callbacks of a step may kill the sequence or add to it, hence the index and the check on
    // each round.
    for (size_t i = 0; i < steps_.size() && IsAlive(); ++i) {
        if (hasCome(steps_[i])) steps_[i].tween->Seek(time - steps_[i].start);
    }
}

void TweenState::Rewind() {
    // A tween that has not started has not read its starting value yet, so there is nothing to
    // show again.
    if (!std::exchange(started_, false)) return;
    // Must come before Show, which would take an odd loop of a yoyo as running backwards.
    loop_ = 0;
    complete_ = false;
    if (show) Show(0);
    for (const Step& step : steps_ | std::views::reverse) step.tween->Rewind();
}

}  // namespace orb
