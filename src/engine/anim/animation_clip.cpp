#include "engine/anim/animation_clip.h"

#include "engine/scene/scene_object.h"

namespace orb {

AnimationClip& AnimationClip::Position(SceneObject& object, Keyframes<Vector3> keys) {
    return Track(
        &object, [&object](const Vector3& position) { object.SetLocalPosition(position); }, std::move(keys));
}

AnimationClip& AnimationClip::Angles(SceneObject& object, Keyframes<Vector3> keys) {
    return Track(
        &object, [&object](const Vector3& angles) { object.SetLocalRotation(Euler(angles)); }, std::move(keys));
}

AnimationClip& AnimationClip::Roll(SceneObject& object, Keyframes<float> keys) {
    return Track(
        &object, [&object](float angle) { object.SetLocalRotation(Euler(0, 0, angle)); }, std::move(keys));
}

AnimationClip& AnimationClip::Scale(SceneObject& object, Keyframes<float> keys) {
    return Track(
        &object, [&object](float scale) { object.SetLocalScale(Vector3(scale)); }, std::move(keys));
}

AnimationClip& AnimationClip::Stretch(SceneObject& object, Keyframes<Vector3> keys) {
    return Track(
        &object, [&object](const Vector3& scale) { object.SetLocalScale(scale); }, std::move(keys));
}

AnimationClip& AnimationClip::Active(SceneObject& object, Keyframes<bool> keys) {
    return Track(
        &object, [&object](bool active) { object.SetActive(active); }, std::move(keys));
}

AnimationClip& AnimationClip::LastAtLeast(float seconds) {
    length_ = std::max(length_, seconds);
    return *this;
}

AnimationClip& AnimationClip::Looping() {
    looping_ = true;
    return *this;
}

AnimationClip& AnimationClip::Then(std::string state) {
    next_ = std::move(state);
    return *this;
}

void AnimationClip::Show(float time) const {
    for (const BoundTrack& track : tracks_) {
        if (track.target.IsAlive()) track.show(time);
    }
}

void AnimationClip::AddCue(Cue cue) {
    LastAtLeast(cue.time);
    const auto place = std::ranges::upper_bound(cues_, cue.time, {}, &Cue::time);
    cues_.insert(place, std::move(cue));
}

}  // namespace orb
