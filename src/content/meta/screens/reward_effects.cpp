#include "meta/popups/reward_effects.h"

#include "content/meta/screens/screens.h"
#include "engine/anim/animator.h"
#include "meta/data/data_user.h"

namespace orb {
namespace {

using namespace kit;

constexpr int kSpriteCount = 10;

struct Resource {
    const char* name;
    int Data_User::*balance;
    Sprite sprite;
    float spriteSize;
    const char* sound;
};

Part<UiParticles> BuildFlash(Node parent) {
    const auto flash = Sparkles(parent);
    flash->playOnEnable = false;
    flash->settings = {.duration = 0.05f,
                       .burst = 4,
                       .planar = true,
                       .lifetime = {0.25f, 0.4f},
                       .speed = {160, 340},
                       .size = {34, 60},
                       .colors = {kWhite, tone::kGold.light},
                       .sizeOverLife = {{0, 1}, {1, 0}}};
    return flash;
}

Animator& AddBump(SceneObject& counter) {
    auto& bump = counter.Add<Animator>();
    bump.playOnEnable = false;
    bump.unscaled = true;
    bump.State("Bump").Scale(counter, {{0, 1.25f}, {0.18f, 1}});
    return bump;
}

/// Gives the effect its singleton, a T.
template <class T>
T& BuildEffect(Node layer, const Resource& resource, Node counter) {
    const Node burst = Box(layer, resource.name).At({0, -80});
    auto& fly = burst.Add<FlyEffect>();
    fly.balance = resource.balance;
    for (int i = 0; i < kSpriteCount; ++i)
        fly.star.push_back(Icon(burst, resource.sprite, resource.spriteSize).Hidden());
    fly.end = counter;
    fly.audio = SoundClip::Load(resource.sound);
    fly.coinfly = BuildFlash(burst);
    fly.animDiamond = AddBump(counter.Object());

    T& effect = burst.Add<T>();
    effect.fly = fly;
    return effect;
}

}  // namespace

void BuildRewardEffects(const ScreenContext& context) {
    const Node layer = context.effects;
    const Node magnetCorner = Box(layer, "MagnetCorner").CenteredOn(BottomLeft, {130, 300});
    BuildEffect<EffectMagnet>(layer, {"FlyingMagnets", &Data_User::coun_magnet, icon::kMagnet, 170, "magnet_land"},
                              magnetCorner);

    auto& coins = BuildEffect<DiamondEffect>(layer, {"FlyingCoins", &Data_User::coin, icon::kCoin, 104, "coin_land"},
                                             context.coins.icon);
    auto& keys =
        BuildEffect<EffectKey>(layer, {"FlyingKeys", &Data_User::key_cur, icon::kKey, 170, "key_land"}, context.keys);
    for (const auto& fly : {coins.fly, keys.fly}) fly->onLanding.Subscribe(&context.ui, &GameUI::LoadCoin_Key);

    auto& tickets = BuildEffect<EffectTicket>(
        layer, {"FlyingTickets", &Data_User::ticket, icon::kTicket, 170, "ticket_land"}, context.tickets.icon);
    tickets.txtTicket = context.tickets.label;
    tickets.fly->onLanding.Subscribe(&tickets, &EffectTicket::LoadTxt);
}

}  // namespace orb
