#include <nlohmann/json.hpp>

#include "drive/autopilot/autopilot.h"
#include "engine/platform/preferences.h"
#include "meta/popups/prizes/popup_select_card.h"
#include "play/ball/ball_behaviour.h"
#include "play/run/game.h"
#include "popups/popup_test.h"
#include "sdk/ads/ad_events.h"

namespace orb {
namespace {

using Json = nlohmann::ordered_json;

class RewardedAdsTest;

/// An offer that a rewarded ad pays for, and the way a player comes to it.
struct RewardedOffer {
    const char* placement;
    const char* save;  ///< Where the player stands; tickets are added to it.
    std::function<void(RewardedAdsTest&, drive::Driver&)> reach;
    const char* ask;              ///< The control that asks for the ad.
    bool takesTicket = false;     ///< A ticket in hand is spent in place of the ad.
    const char* opens = nullptr;  ///< A control of what the reward would open.
    bool inPlay = false;          ///< The ball rolls on, and may take a key or fall, once the ad is closed.
    /// For a reward that the record does not keep: looks before the ad, and gives what tells that it was paid.
    std::function<std::function<bool()>(drive::Driver&)> watch = nullptr;
    const char* room = "";   ///< Tells apart the screens that share a placement.
    bool askedOnce = false;  ///< The offer is made once a showing, whether its ad is watched or not.
    int spare = 0;           ///< Tickets that the way there may spend, for a player who comes with some in hand.

    friend void PrintTo(const RewardedOffer& offer, std::ostream* out) { *out << offer.placement << offer.room; }
};

class RewardedAdsTest : public PopupTest, public testing::WithParamInterface<std::tuple<RewardedOffer, int>> {
public:
    void FallOff() { Fall(); }
};

/// Taps as a player who waits for each screen to have come in.
auto MenuTaps(std::initializer_list<const char*> controls) {
    return [controls = std::vector(controls)](MetaTest&, drive::Driver& game) {
        for (const char* control : controls) {
            game.Wait(1.5);
            game.Tap(control);
        }
        game.Wait(1.5);
    };
}

/// Plays into the level, with the ball rolling.
void Play(MetaTest&, drive::Driver& game) {
    game.Wait(2);
    game.Drag({0.5f, 0.4f}, {0.5f, 0.42f}, 0.1);
}

void ToMapOffer(MetaTest& test, drive::Driver& game) {
    Play(test, game);
    if (!SteerToMapOffer(game)) throw std::runtime_error("no offer on the way");
}

/// To the day's first timed coin bonus, once it is ready.
void ToTimedBonus(MetaTest&, drive::Driver& game) {
    game.Wait(1.5);
    game.MoveClock(0.05);
    game.Tap("Bonus");
    game.Wait(1.5);
}

/// Taps each control once it has come in, and waits for what it opens.
void TapInTurn(drive::Driver& game, const std::vector<const char*>& controls) {
    for (const char* control : controls) {
        if (!game.WaitUntil([&] { return game.CanTap(control); }, 25)) throw std::runtime_error(control);
        game.Wait(0.5);
        game.Tap(control);
        game.Wait(3);
    }
}

/// Wins the level, and goes on through the finish's own screens.
auto WinThen(std::initializer_list<const char*> controls) {
    return [controls = std::vector(controls)](MetaTest& test, drive::Driver& game) {
        Play(test, game);
        if (!drive::Autopilot(game).RunToFinish()) throw std::runtime_error("the level was not won");
        game.Wait(4);
        TapInTurn(game, controls);
    };
}

/// Past the level complete and the pin-ball, to the gift meter.
constexpr std::initializer_list<const char*> kToMeter = {"NoThanks", "Drop", "NoThanks"};

/// Past the gift meter too, to the cards of a tenth level.
constexpr std::initializer_list<const char*> kToCards = {"NoThanks", "Drop", "NoThanks", "NoThanks"};

/// A gift box half full, which can be claimed at once.
void ToHalfGiftBox(RewardedAdsTest& test, drive::Driver& game) {
    PlayerData().giftBoxProgress.SetProgress(0.5f);
    WinThen(kToMeter)(test, game);
}

/// New cards until the bonus card, the one that asks to be paid for, lies on the left.
void ToBonusCard(RewardedAdsTest& test, drive::Driver& game) {
    WinThen(kToCards)(test, game);
    for (int deal = 0; deal < 40 && PopupSelectCard::Instance().CardLeft.kind != PopupSelectCard::kBonus; ++deal) {
        const bool ticket = PlayerData().ticket > 0;
        TapInTurn(game, {"NewCards"});
        if (!ticket) TapInTurn(game, {"CollectReward"});
    }
}

/// Plays on to the finish, wherever it is.
void WinHere(RewardedAdsTest& test, drive::Driver& game) {
    Play(test, game);
    if (!drive::Autopilot(game).RunToFinish()) throw std::runtime_error("the level was not won");
    game.Wait(4);
}

/// The wheel's race, won.
void ToRaceWon(RewardedAdsTest& test, drive::Driver& game) {
    TapInTurn(game, {"Spin", "SpinWheel", "SpinWheel", "Play"});
    WinHere(test, game);
}

/// The bonus card's level, paid for and won.
void ToBonusLevelWon(RewardedAdsTest& test, drive::Driver& game) {
    ToBonusCard(test, game);
    const bool ticket = PlayerData().ticket > 0;
    TapInTurn(game, {"PlayLeftPaid"});
    if (!ticket) TapInTurn(game, {"CollectReward"});
    WinHere(test, game);
}

/// Off the road: with no life left to the revival, else back at the spawn, where a skip is offered.
void ToFall(RewardedAdsTest& test, drive::Driver& game) {
    Play(test, game);
    test.FallOff();
}

/// A skip puts the ball at the next checkpoint.
std::function<bool()> WatchBall(drive::Driver&) {
    const auto place = [] { return BallBehaviour::GetInstance()->Object().Position(); };
    const Vector3 was = place();
    const int checkpoint = Game::GetInstance()->count_checkpoint;
    return [=] { return distance(place(), was) > 1 || Game::GetInstance()->count_checkpoint != checkpoint; };
}

/// The bar of the gift box lives only while the game runs.
std::function<bool()> WatchGiftBox(drive::Driver&) {
    const float was = PlayerData().giftBoxProgress.Progress();
    return [=] { return PlayerData().giftBoxProgress.Progress() != was; };
}

/// A new deal may bring the same cards, but it takes the decline away for a while.
std::function<bool()> WatchCards(drive::Driver& game) {
    const auto deal = [] {
        const auto& cards = PopupSelectCard::Instance();
        return std::pair(cards.CardLeft.kind, cards.CardRight.kind);
    };
    return [&game, deal, was = deal()] { return deal() != was || !game.CanTap("NoThanks"); };
}

const RewardedOffer kOffers[] = {
    {"ticketMenu", R"({"level":3})", MenuTaps({}), "Ticket"},
    {"free_coin", R"({"level":3})", MenuTaps({"Store"}), "FreeCoins", true},
    {"ticketStore", R"({"level":3})", MenuTaps({"Store"}), "FreeTicket"},
    {"suggestsTicket", R"({"level":3})", MenuTaps({"Offer"}), "ClaimTicket"},
    {"Next_dailybonus", R"({"level":3})", MenuTaps({"Daily", "Claim"}), "NextDay", true},
    {"RW_200CoinsInUpgrade", R"({"level":3})", MenuTaps({"Balls", "Upgrade"}), "FreeCoins"},
    {"Spin_Again", R"({"level":3})", MenuTaps({"Spin", "SpinWheel", "SpinWheel"}), "SpinAgain", true},
    {"get_magnet", R"({"level":3,"coun_magnet":0})", Play, "Magnet", true, nullptr, true},
    {"itemCoinMap", R"({"level":5})", ToMapOffer, "MapOffer", false, nullptr, true},
    {"itemSlotMachineMap", R"({"level":12})", ToMapOffer, "MapOffer", false, "Pull", true},
    {"itemCardMap", R"({"level":17})", ToMapOffer, "MapOffer", false, nullptr, true},
    {"reward_chest", R"({"level":3,"key_cur":3,"rate":true})", WinThen({"Chest0", "Chest1", "Chest2"}), "Get3Keys"},
    {"wheel_coincomplete", R"({"level":3,"rate":true})", WinThen({}), "Claim", true},
    {"pinballx3", R"({"level":3,"rate":true})", WinThen({"NoThanks", "Drop"}), "MoreBalls"},
    {"x2_bonuscoin-1", R"({"level":3})", ToTimedBonus, "ClaimDouble"},
    {"suggestsTheme", R"({"level":3})", MenuTaps({"Offer", "Close", "Offer"}), "ClaimTheme"},
    {"rw_OpenChest", R"({"level":3,"key_cur":3,"rate":true})", WinThen({"Chest0", "Chest1", "Chest2"}), "Chest3"},
    {"openChest", R"({"level":3,"key_cur":3,"rate":true})", WinThen({"CollectionRoom", "Chest0", "Chest1", "Chest2"}),
     "Chest3"},
    {"reward_chest", R"({"level":3,"key_cur":3,"rate":true})",
     WinThen({"CollectionRoom", "Chest0", "Chest1", "Chest2"}), "Get3Keys", true, nullptr, false, nullptr,
     "_Collection"},
    {"BreakPinBall", R"({"level":3,"rate":true,"pinBall":{"process":0.9,"reset":true}})", WinThen({"NoThanks", "Drop"}),
     "Break"},
    {"Accellerate_gift", R"({"level":4,"gift":0.4,"rate":true})", WinThen(kToMeter), "FillMeter", true},
    {"open_gift", R"({"level":4,"gift":0.9,"rate":true})", WinThen(kToMeter), "Open", true},
    {"get_more_giftbox", R"({"level":2,"rate":true})", WinThen(kToMeter), "GetMore", false, nullptr, false,
     WatchGiftBox, "", true},
    {"claim_giftbox", R"({"level":2,"rate":true})", ToHalfGiftBox, "Claim"},
    {"swap_card", R"({"level":9,"rate":true})", WinThen(kToCards), "NewCards", true, nullptr, false, WatchCards},
    {"card_levelbonus", R"({"level":9,"rate":true})", ToBonusCard, "PlayLeftPaid", true, nullptr, false, nullptr, "",
     false, 40},
    {"x2_coinrace", R"({"level":3,"rate":true})", ToRaceWon, "ClaimDouble", true},
    {"x2_coin", R"({"level":9,"rate":true})", ToBonusLevelWon, "Claim", true, nullptr, false, nullptr, "", false, 40},
    {"revival", R"({"level":3,"live":0})", ToFall, "Continue", true},
    {"Skip_point", R"({"level":3,"live":3,"free_skippoint":true})", ToFall, "Skip", true, nullptr, false, WatchBall},
};

/// As it is saved, with the coins that are still in the air.
Json Record() {
    return Json::parse(Preferences::GetString("Data_User"));
}

/// The fields that differ, each with what it was and what it is.
Json Changes(const Json& was, const Json& is, bool inPlay) {
    Json changes = Json::object();
    for (const auto& [field, value] : was.items()) {
        if (is[field] != value) changes[field] = {value, is[field]};
    }
    // These pass with time.
    for (const char* passing : {"lastActiveTime", "session"}) changes.erase(passing);
    if (inPlay) {
        for (const char* picked : {"key_cur", "live"}) changes.erase(picked);
    }
    return changes;
}

TEST_P(RewardedAdsTest, AnAdClosedBeforeItsEndPaysNothing) {
    const auto& [offer, tickets] = GetParam();
    Json save = Json::parse(offer.save);
    save["ticket"] = tickets > 0 ? tickets + offer.spare : 0;
    LaunchToMenu(save.dump());
    offer.reach(*this, *game);
    // The wheel takes its time to stop.
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap(offer.ask); }, 30))
        << offer.ask << " among " << testing::PrintToString(game->Controls());

    // The way there may have spent some, but not all.
    const int held = PlayerData().ticket;
    ASSERT_EQ(held > 0, tickets > 0) << "held at the offer";

    std::vector<std::string> shown;
    EventBinding<AdImpressionEvent> watch{[&](const AdImpressionEvent& ad) { shown.push_back(ad.Position); }};
    EventBus<AdImpressionEvent>::Register(watch);
    const Json before = Record();
    const std::function<bool()> paid = offer.watch ? offer.watch(*game) : [] { return false; };
    game->Tap(offer.ask);
    if (held > 0 && offer.takesTicket) {
        game->Wait(3);
        EXPECT_TRUE(shown.empty()) << "an ad as well as a ticket";
        EXPECT_EQ(PlayerData().ticket, held - 1);
    } else {
        game->Tap("CloseAd");
        game->Wait(1);
        // Where the ball rolls on, it may leave the offer behind.
        EXPECT_TRUE(offer.inPlay || offer.askedOnce || game->CanTap(offer.ask)) << "the offer did not stay open";
        EXPECT_FALSE(paid()) << "the reward went through";
        // Long enough for a wheel that a reward would have turned to stop on its prize. A level would be over by then.
        if (!offer.inPlay) game->Wait(7);
        EXPECT_EQ(shown, std::vector<std::string>{offer.placement});
        EXPECT_EQ(Changes(before, Record(), offer.inPlay), Json::object());
        EXPECT_FALSE(offer.opens && game->CanTap(offer.opens)) << "the reward opened anyway";
    }
    EventBus<AdImpressionEvent>::Deregister(watch);
}

INSTANTIATE_TEST_SUITE_P(, RewardedAdsTest, testing::Combine(testing::ValuesIn(kOffers), testing::Values(0, 3)),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param).placement;
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name + std::get<0>(info.param).room +
                                    (std::get<1>(info.param) > 0 ? "_WithTickets" : "");
                         });

}  // namespace
}  // namespace orb
