/*
 * Builds the effects that fly coins, keys, magnets and tickets to their counters. Each pairs a
 * FlyEffect with its own effect class on the same object. Landings of coins and keys refresh the
 * counters through GameUI, while tickets refresh their own label.
 */
#include "meta/popups/reward_effects.h"

#include "content/meta/popup_pieces.h"
#include "content/meta/screens/screens.h"
#include "meta/data/data_user.h"

namespace orb {
namespace {

using namespace kit;

// Turns a pointer to a member into a plain function: Balance<&Data_User::coin> returns a reference
// to player.coin, so a caller can change the balance as well as read it.
template <auto field>
int& Balance(Data_User& player) {
    return player.*field;
}

/// Gives the effect its singleton, a T.
template <class T>
T& BuildEffect(Node layer, const FlyingResource& resource, Node counter) {
    FlyEffect& fly = BuildFlyEffect(layer, resource, counter);
    T& effect = fly.Object().Add<T>();
    effect.fly = fly;
    return effect;
}

}  // namespace

void BuildRewardEffects(const ScreenContext& context) {
    const FlyingResource coin{"FlyingCoins", Balance<&Data_User::coin>, icon::kCoin, 104, "coin_land"};
    const FlyingResource key{"FlyingKeys", Balance<&Data_User::key_cur>, icon::kKey, 170, "key_land"};
    const FlyingResource magnet{"FlyingMagnets", Balance<&Data_User::coun_magnet>, icon::kMagnet, 170, "magnet_land"};
    const FlyingResource ticket{"FlyingTickets", Balance<&Data_User::ticket>, icon::kTicket, 170, "ticket_land"};

    const Node layer = context.effects;
    // Magnets are given an empty box near the bottom left corner as their counter, so they have
    // somewhere to fly to.
    BuildEffect<EffectMagnet>(layer, magnet, Box(layer, "MagnetCorner").CenteredOn(BottomLeft, {130, 170}));
    for (const auto& fly : {BuildEffect<DiamondEffect>(layer, coin, context.coins.icon).fly,
                            BuildEffect<EffectKey>(layer, key, context.keys).fly}) {
        fly->onLanding.Subscribe(&context.ui, &GameUI::LoadCoin_Key);
    }
    auto& tickets = BuildEffect<EffectTicket>(layer, ticket, context.tickets.icon);
    tickets.txtTicket = context.tickets.label;
    tickets.fly->onLanding.Subscribe(&tickets, &EffectTicket::LoadTxt);
}

}  // namespace orb
