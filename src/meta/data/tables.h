#pragma once

#include <vector>

#include "engine/assets/asset_reference.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"

namespace orb {

/// One look of a ball.
struct Ball {
    Sprite icon;
    AssetReference<Template> ballTemplate;
};

struct LevelBall {
    std::vector<Ball> balls;  ///< By upgrade level.
};

struct LevelBallSO {
    std::vector<LevelBall> levelBalls;  ///< By ball id.
};

/// How an item is come by.
enum class typeReward {
    shop,
    eventHalloween,
    gift,  ///< Every player has a theme or a road of this kind; a ball or a trail counts as an event's.
};

/// The price list of one collection, by item id.
struct Data_ball {
    std::vector<int> price;
    std::vector<typeReward> typeRewards;

    int Count() const { return static_cast<int>(price.size()); }
};

/// `bg` is a theme.
enum class Type_RW { coin, ball, bg, key, magnet, ticket };

/// One reward.
struct Item {
    Type_RW rw = Type_RW::coin;
    int value = 0;
    int id_rw = 0;  ///< Of a ball or a theme.
    Sprite sp_rw;
};

/// A row of rewards, by tier or by day.
struct Data_BattlePass {
    std::vector<Item> data_Itembatlepass;

    int Count() const { return static_cast<int>(data_Itembatlepass.size()); }
};

/// One timed coin bonus.
struct Bonus {
    int coin = 0;
    int time = 0;  ///< Minutes to wait for it.
};

/// The authored catalogues and reward tables. The game manager derives from this.
struct MetaTables {
    std::vector<AssetReference<Template>> assetMap;      ///< The numbered levels.
    std::vector<AssetReference<Template>> levelAllRace;  ///< The races.
    Template levelBonus;
    LevelBallSO levelBallSO;

    Data_ball databall;
    Data_ball datatTrail;
    Data_ball datatheme;
    Data_ball dataroad;

    std::vector<int> expBattlepass;  ///< The experience that it takes to leave each tier.
    Data_BattlePass Data_BatleVip;
    Data_BattlePass Data_BatleFree;
    Data_BattlePass Data_DailyBonus;
    std::vector<Bonus> ListCoinBonus;  ///< In the order of one day.

    int BallCount() const { return static_cast<int>(levelBallSO.levelBalls.size()); }
    const Ball& BallLook(int id, int level = 0) const { return levelBallSO.levelBalls.at(id).balls.at(level); }
};

}  // namespace orb
