/*
 * Makes tweens, changes them through their handles and advances them once per OnTween. The
 * player's list owns each new state and a handle only watches it, so a setter on an ended tween
 * finds nothing to lock. Adding a tween to a sequence marks it as a step: the player then drops
 * it, and the sequence owns it and seeks it from its own time line. Killing just sets a flag; the
 * list shrinks after all tweens have advanced.
 */
#include "engine/anim/tween.h"

#include "engine/anim/tween_state.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace orb {
namespace {

/// Plays the tweens in the order in which they were made.
class TweenPlayer final : public System {
public:
    void OnTween() override {
        // Callbacks may make tweens while this runs. The index survives the list growing, and the
        // fixed count leaves the new ones for the next call.
        for (size_t i = 0, count = tweens_.size(); i < count; ++i) Advance(*tweens_[i]);
        std::erase_if(tweens_, [](const auto& tween) { return HasLeft(*tween); });
    }

    std::shared_ptr<TweenState> Add(Handle target) {
        auto tween = std::make_shared<TweenState>();
        tween->target = target;
        return tweens_.emplace_back(std::move(tween));
    }

    // Marks without erasing, so a callback may kill tweens while OnTween is still walking the
    // list.
    void KillIf(const auto& matches) {
        for (const auto& tween : tweens_) tween->killed |= !tween->isStep && matches(*tween);
    }

private:
    static bool HasLeft(const TweenState& tween) { return tween.isStep || tween.IsComplete() || !tween.IsAlive(); }

    static void Advance(TweenState& tween) {
        const float delta = tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
        // Asked again here because an earlier tween's callback may have killed this one or made it
        // a step. When no time has passed nothing is shown, so OnUpdate does not run either.
        if (HasLeft(tween) || tween.paused || delta == 0) return;
        try {
            // An exception from a setter or callback ends this tween alone; the others still
            // advance.
            tween.Seek(tween.elapsed += delta);
        } catch (const std::exception& error) {
            tween.killed = true;
            Log::Error("In a tween: {}", error.what());
        }
    }

    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace

// `target` must not be null. A negative duration counts as 0, which completes the tween on the
// first Seek past its delay.
Tween Tween::Progress(const Tracked* target, float duration, std::function<void(float)> show, Action begin) {
    const auto tween = Engine::Get<TweenPlayer>().Add(target->GetHandle());
    tween->duration = std::max(duration, 0.0f);
    tween->show = std::move(show);
    tween->begin = std::move(begin);
    return Tween(tween);
}

void Tween::KillAll(const Tracked* target) {
    if (!target) return;
    Engine::Get<TweenPlayer>().KillIf([=](const TweenState& tween) { return tween.target == target->GetHandle(); });
}

void Tween::KillId(std::string_view id) {
    Engine::Get<TweenPlayer>().KillIf([=](const TweenState& tween) { return tween.id == id; });
}

template <class Change>
Tween Tween::With(Change change) const {
    // The lock keeps the state alive while `change` runs, even if the player lets go of it
    // meanwhile.
    if (const auto tween = state_.lock()) change(*tween);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& tween) { tween.ease = ease; });
}
Tween Tween::SetEase(Curve curve) const {
    return With([&](TweenState& tween) { tween.curve = std::move(curve); });
}
Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& tween) { tween.delay = std::max(seconds, 0.0f); });
}
Tween Tween::SetLoops(int count, Loop loop) const {
    return With([&](TweenState& tween) {
        // Any negative count means endless, and 0 still plays once.
        tween.loops = count < 0 ? kForever : std::max(count, 1);
        tween.loopKind = loop;
    });
}
Tween Tween::SetUnscaled(bool unscaled) const {
    return With([&](TweenState& tween) { tween.unscaled = unscaled; });
}
Tween Tween::SetId(std::string id) const {
    return With([&](TweenState& tween) { tween.id = std::move(id); });
}
Tween Tween::OnStart(Action action) const {
    return With([&](TweenState& tween) { tween.onStart = std::move(action); });
}
Tween Tween::OnUpdate(Action action) const {
    return With([&](TweenState& tween) { tween.onUpdate = std::move(action); });
}
Tween Tween::OnLoop(Action action) const {
    return With([&](TweenState& tween) { tween.onLoop = std::move(action); });
}
Tween Tween::OnComplete(Action action) const {
    return With([&](TweenState& tween) { tween.onComplete = std::move(action); });
}

bool Tween::IsActive() const {
    const auto tween = state_.lock();
    return tween && tween->IsAlive() && !tween->IsComplete();
}

void Tween::SetPaused(bool paused) const {
    With([&](TweenState& tween) { tween.paused = paused; });
}
void Tween::Kill() const {
    With([](TweenState& tween) { tween.killed = true; });
}

void Tween::Complete() const {
    With([](TweenState& tween) {
        // Seeking to the total runs the loops that remain, with their callbacks. An endless tween
        // has no last loop to seek to. The kill afterwards stops the player from advancing it
        // further.
        if (tween.loops != kForever) tween.Seek(tween.TotalDuration());
        tween.killed = true;
    });
}

Sequence::Sequence(const Tracked* target) : Tween(Engine::Get<TweenPlayer>().Add(target->GetHandle())) {
    // The eased progress of a sequence is the time its steps are played at, so any other ease
    // would bend their timing.
    SetEase(Ease::Linear);
}

Sequence Sequence::Append(const Tween& step) const {
    // The end so far becomes the start of the new step, and Join reuses that start. After steps of
    // 2 and 1 seconds, `lastAppendedAt` is 2 and the duration 3, so a joined step starts at 2.
    With([](TweenState& sequence) { sequence.lastAppendedAt = sequence.duration; });
    return Join(step);
}

Sequence Sequence::Join(const Tween& step) const {
    With([&](TweenState& sequence) {
        if (auto tween = step.state_.lock()) sequence.AddStep(sequence.lastAppendedAt, std::move(tween));
    });
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& step) const {
    With([&](TweenState& sequence) {
        if (auto tween = step.state_.lock()) sequence.AddStep(time, std::move(tween));
    });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    With([=](TweenState& sequence) {
        // A step joined after a pause starts together with the pause, not after it.
        sequence.lastAppendedAt = sequence.duration;
        sequence.duration += std::max(seconds, 0.0f);
    });
    return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
    With([&](TweenState& sequence) {
        // The callback is the completion of a tween without duration, which comes as soon as the
        // sequence reaches its start. Working inside With means that an ended sequence adds no
        // stray tween to the player.
        Append(Tween(Engine::Get<TweenPlayer>().Add(sequence.target)).OnComplete(std::move(action)));
    });
    return *this;
}

}  // namespace orb
