#include "engine/anim/object_tweens.h"

#include <optional>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace orb::tween {
namespace {

template <class T>
Tween OfProperty(SceneObject& object, auto get, auto set, const T& to, float duration) {
    return Tween::To(
        &object, [&object, get] { return (object.*get)(); }, [&object, set](const T& value) { (object.*set)(value); },
        to, duration);
}

/// The turning points of a shake; the first and the last are zero.
std::vector<Vector3> Swings(const Shake& shake, float duration) {
    Random& random = Random::Shared();
    const int count = std::max(2, static_cast<int>(shake.vibrato * duration));
    std::vector<Vector3> swings(count + 1);
    Vector3 direction = random.Direction();
    for (int i = 1; i < count; ++i) {
        const float fade = shake.fadeOut ? 1 - static_cast<float>(i - 1) / count : 1;
        swings[i] = direction * shake.strength * fade;
        const float stray = random.Range(-shake.randomness, shake.randomness);
        direction = AngleAxis(stray, random.Direction()) * -direction;
    }
    return swings;
}

Tween ShakeProperty(SceneObject& object, auto get, auto set, const Shake& shake, float duration) {
    const auto rest = std::make_shared<Vector3>();
    const auto show = [&object, set, rest, swings = Swings(shake, duration)](float t) {
        const float along = Clamp01(t) * (swings.size() - 1);
        const size_t from = std::min(static_cast<size_t>(along), swings.size() - 2);
        (object.*set)(*rest + Tween::Blend(swings[from], swings[from + 1], Eased(Ease::InOutSine, along - from)));
    };
    return Tween::Progress(&object, duration, show, [&object, get, rest] { *rest = (object.*get)(); })
        .SetEase(Ease::Linear);
}

}  // namespace

Tween Move(SceneObject& object, const Vector3& to, float duration) {
    return OfProperty(object, &SceneObject::Position, &SceneObject::SetPosition, to, duration);
}

Tween MoveLocal(SceneObject& object, const Vector3& to, float duration) {
    return OfProperty(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, duration);
}

Tween MoveLocal(SceneObject& object, Axis axis, float to, float duration) {
    const int index = static_cast<int>(axis);
    const auto set = [&object, index](float value) {
        Vector3 position = object.LocalPosition();
        position[index] = value;
        object.SetLocalPosition(position);
    };
    return Tween::To(
        &object, [&object, index] { return object.LocalPosition()[index]; }, set, to, duration);
}

Tween MoveAlong(SceneObject& object, std::vector<Vector3> points, PathKind kind, float duration, int resolution) {
    const auto path = std::make_shared<std::optional<Path>>();
    return Tween::Progress(
        &object, duration, [&object, path](float t) { object.SetPosition((*path)->At(t)); },
        [=, &object, points = std::move(points)] { path->emplace(object.Position(), points, kind, resolution); });
}

Tween Scale(SceneObject& object, const Vector3& to, float duration) {
    return OfProperty(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, duration);
}

Tween Scale(SceneObject& object, float to, float duration) {
    return Scale(object, Vector3(to), duration);
}

Tween Rotate(SceneObject& object, const Quaternion& to, float duration) {
    return OfProperty(object, &SceneObject::Rotation, &SceneObject::SetRotation, to, duration);
}

Tween RotateLocal(SceneObject& object, const Quaternion& to, float duration) {
    return OfProperty(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, to, duration);
}

Tween RotateBy(SceneObject& object, const Vector3& angles, float duration) {
    const auto from = std::make_shared<Quaternion>();
    return Tween::Progress(
        &object, duration, [&object, from, angles](float t) { object.SetLocalRotation(*from * Euler(angles * t)); },
        [&object, from] { *from = object.LocalRotation(); });
}

Tween ShakePosition(SceneObject& object, const Shake& shake, float duration) {
    return ShakeProperty(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, shake, duration);
}

Tween ShakeScale(SceneObject& object, const Shake& shake, float duration) {
    return ShakeProperty(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, shake, duration);
}

}  // namespace orb::tween
