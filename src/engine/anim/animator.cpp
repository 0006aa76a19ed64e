#include "engine/anim/animator.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace orb {

/// Advances the running animators.
class Animator::Player final : public System {
public:
    void OnAnimate() override {
        for (size_t i = 0, count = animators.size(); i < count; ++i) {
            Animator* animator = animators[i].Get();
            if (animator && animator->IsRunning()) Guarded("In an animation", [=] { animator->Advance(); });
        }
        std::erase_if(animators, [](const Ref<Animator>& animator) {
            return !animator || !(animator->listed_ = animator->IsRunning());
        });
    }

    std::vector<Ref<Animator>> animators;
};

AnimationClip& Animator::State(const std::string& name) {
    if (states_.empty()) defaultState_ = name;
    return states_[name];
}

void Animator::Play(std::string_view state) {
    const auto found = states_.find(state);
    if (found == states_.end()) return Log::Error("'{}' has no animation state '{}'", Object().name, state);
    Stop();
    currentState_ = found->first;
    clip_ = &found->second;
    if (IsRunning()) clip_->Show(0);
}

void Animator::Stop() {
    clip_ = nullptr;
    time_ = 0;
    nextCue_ = 0;
    ++take_;
}

void Animator::OnEnable() {
    if (!std::exchange(listed_, true)) Engine::Get<Player>().animators.push_back(this);
    if (clip_) {
        clip_->Show(time_);
    } else if (playOnEnable && !states_.empty()) {
        Play();
    }
}

void Animator::Advance() {
    if (!clip_) return;
    const AnimationClip& clip = *clip_;
    const int take = take_;
    time_ += speed * (unscaled ? Time::UnscaledDelta() : Time::Delta());
    clip.Show(std::min(time_, clip.length_));

    while (take == take_ && nextCue_ < clip.cues_.size() && clip.cues_[nextCue_].time <= time_) {
        const AnimationClip::Cue& cue = clip.cues_[nextCue_++];
        if (cue.owner.IsAlive()) cue.action();
    }
    if (take != take_ || time_ < clip.length_) return;

    if (clip.looping_ && clip.length_ > 0) {
        time_ = Repeat(time_, clip.length_);
        nextCue_ = 0;
    } else if (!clip.next_.empty()) {
        Play(clip.next_);
    } else {
        Stop();
    }
}

}  // namespace orb
