#pragma once

#include <map>

#include "engine/anim/animation_clip.h"
#include "engine/scene/component.h"

namespace orb {

/// Plays one of its named clips at a time. Being disabled stops it.
class Animator final : public Component {
public:
    bool playOnEnable = true;  ///< Starts the default state each time that it starts to run.
    bool unscaled = false;     ///< Runs in real time, so through a pause too.
    float speed = 1;

    /// The clip of that state, made empty when new. The first one made is the default.
    AnimationClip& State(const std::string& name);

    /// From its start, whose look is shown at once. Asked of an animator that is not running, it waits for that.
    void Play(std::string_view state);
    void Play() { Play(defaultState_); }
    /// Leaves things as they are.
    void Stop();

    bool IsPlaying() const { return clip_ != nullptr; }
    /// The state that was started last.
    const std::string& CurrentState() const { return currentState_; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    class Player;

    void Advance();

    std::map<std::string, AnimationClip, std::less<>> states_;
    std::string defaultState_;
    std::string currentState_;
    const AnimationClip* clip_ = nullptr;
    float time_ = 0;
    size_t nextCue_ = 0;
    int take_ = 0;  ///< Counts starts and stops, so that Advance notices when an event has made one.
    bool listed_ = false;
};

}  // namespace orb
