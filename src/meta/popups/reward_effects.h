#pragma once

#include "foundation/scene/tween_animation.h"
#include "foundation/singleton.h"
#include "meta/popups/fly_effect.h"

/// How rewards are paid. Each call credits exactly its amount, and what is still in the air is paid before a save.
namespace orb {

class Text;

class DiamondEffect final : public Singleton<DiamondEffect> {
public:
    Ref<FlyEffect> fly;

    /// The coins are credited as they land.
    void StartFlyCoin(int amount) { fly->PayOnLanding(amount); }
    void Startfreecoin(int amount) { StartFlyCoin(amount); }
    /// They are credited at once.
    void StartBonusMap(int amount) { fly->PayAtOnce(amount); }
};

class EffectKey final : public Singleton<EffectKey> {
public:
    Ref<FlyEffect> fly;

    /// Credited at once, even beyond the three that the counter shows.
    void Startfree(int amount) { fly->PayAtOnce(amount); }
};

class EffectMagnet final : public Singleton<EffectMagnet> {
public:
    Ref<FlyEffect> fly;

    /// Credited at once.
    void Startfree(int amount) { fly->PayAtOnce(amount); }
};

class EffectTicket final : public Singleton<EffectTicket> {
public:
    Ref<FlyEffect> fly;
    Ref<Text> txtTicket;

    /// The tickets are credited as they land.
    void Startfree(int amount) { fly->PayOnLanding(amount); }
    /// They are credited at once.
    void StartfreeX(int amount) { fly->PayAtOnce(amount); }
    void Startfree1() { StartfreeX(1); }
    void LoadTxt();

    void OnEnable() override { LoadTxt(); }
};

/// Moves an element of a screen along its curved path.
class CoinAnimation final : public PathBezierCurvesAnimation {
public:
    Tween Execute() override;
};

}  // namespace orb
