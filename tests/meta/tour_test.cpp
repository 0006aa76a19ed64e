#include <fmt/core.h>
#include <gmock/gmock.h>

#include "drive/autopilot/autopilot.h"
#include "engine/anim/animator.h"
#include "engine/platform/files.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_camera.h"
#include "engine/render/sky.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "game_support/meta_test.h"
#include "level/map/level_map.h"
#include "meta/game_play.h"
#include "meta/popups/item_bonus_map.h"
#include "meta/popups/popup_halloween.h"
#include "meta/popups/prizes/popup_select_card.h"
#include "meta/race/map_point.h"
#include "meta/race/race_ball.h"
#include "play/ball/ball_behaviour.h"
#include "play/camera/orbit_camera.h"
#include "play/recording/tutorial_record_control.h"
#include "play/run/game.h"

namespace orb {
namespace {

using testing::Contains;

/// Every screen reached from the menu as a player would: by taps, drags and the autopilot's steering alone.
/// The saves given at launch only set the scene; nothing is changed behind the game's back after that.
class Tour : public MetaTest {
protected:
    /// Waits until the control can be pressed, as a player who waits for a button to show.
    void TapWhenOffered(const std::string& control, double patience = 25) {
        ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap(control); }, patience)) << control;
        game->Tap(control);
        game->Wait(0.6);
    }
    void TapAll(std::initializer_list<const char*> controls) {
        for (const char* control : controls) TapWhenOffered(control);
    }
    /// Sits through a rewarded ad to its reward.
    void WatchAd() { TapWhenOffered("CollectReward"); }
    void Win() {
        StartPlay();
        ASSERT_TRUE(drive::Autopilot(*game).RunToFinish());
        game->Wait(1);
    }
    /// After a won numbered level, past the level's reward and one drop of the pin-ball.
    void PastThePinBall() {
        TapAll({"NoThanks", "Drop", "NoThanks"});
        game->Wait(1);
    }
    bool AtMenu() {
        return game->WaitUntil([] { return Ui().isready(); }, 20) && game->CanTap("Settings");
    }
    bool SeesNow(const std::string& text) const { return std::ranges::count(game->Texts(), text) > 0; }
    static int Coins() { return PlayerData().coin; }
    /// In the store that a shop opened: free coins until there are enough, and back to the shop.
    void FillPurseTo(int coins) {
        for (int offer = 0; offer < 20 && Coins() < coins && !HasFatalFailure(); ++offer) {
            TapWhenOffered("FreeCoins");
            WatchAd();
            game->Wait(3);
        }
        ASSERT_GE(Coins(), coins);
        TapWhenOffered("Close");
    }
};

TEST_F(Tour, TheMenusOwnScreensEachChangeTheRecord) {
    LaunchToMenu(R"({"level": 30, "batlePass": {"exp_batlepass": 2}})");
    TapAll({"Daily", "Claim"});
    game->Wait(3);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(PlayerData().DayPlayGame, 1);
    TapAll({"Close"});

    game->MoveClock(0.05);
    TapAll({"Bonus", "Collect"});
    game->Wait(3);
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(PlayerData().count_bonus, 1);
    TapAll({"Close"});

    TapAll({"Pass", "Free1"});
    game->Wait(3);
    EXPECT_EQ(PlayerData().batlePass.level_batlepass, 1);
    EXPECT_TRUE(PlayerData().batlePass.unlock_itemfree.at(0));
    EXPECT_EQ(Coins(), 250);
    TapAll({"Back"});

    TapAll({"Offer", "ClaimTicket"});
    WatchAd();
    game->Wait(3);
    EXPECT_EQ(PlayerData().ticket, 1);

    TapAll({"Store", "FreeCoins"});
    game->Wait(3);
    EXPECT_EQ(PlayerData().ticket, 0);
    EXPECT_EQ(Coins(), 450);
    TapAll({"Close"});

    TapAll({"Spin", "SpinWheel"});
    ASSERT_TRUE(Sees("+1000 coin"));
    game->Wait(3);
    EXPECT_EQ(Coins(), 1450);
    EXPECT_EQ(PlayerData().clickSpin, 1);
    TapAll({"Back"});
    EXPECT_TRUE(AtMenu());
}

TEST_F(Tour, AShortPurseOpensTheStoreAndTheShopsSellOnceItIsFilled) {
    LaunchToMenu(R"({"level": 30, "coin": 450})");
    const int ballPrice = GameManager::Instance->databall.price[1];
    TapAll({"Balls", "Ball1", "Buy"});
    FillPurseTo(ballPrice);
    EXPECT_FALSE(PlayerData().listBall.Owns(1));
    const int coins = Coins();
    TapAll({"Buy", "Select"});
    EXPECT_EQ(Coins(), coins - ballPrice);
    EXPECT_EQ(PlayerData().id_ball, 1);

    // The selected ball's first point of handling costs 40.
    ASSERT_GE(Coins(), 40);
    TapAll({"Upgrade", "Handling", "Back", "Back"});
    EXPECT_EQ(PlayerData().Upgrade.dataLevels.at(1).currentPointUpgradeBall.currentPoints[0], 1);
    EXPECT_EQ(Coins(), coins - ballPrice - 40);
    ASSERT_TRUE(AtMenu());

    // Scenery wants a coin more than its price.
    const int skyPrice = GameManager::Instance->datatheme.price[2];
    TapAll({"Themes", "Sky2", "Buy"});
    FillPurseTo(skyPrice + 1);
    const int richer = Coins();
    TapAll({"Buy", "Select"});
    EXPECT_EQ(Coins(), richer - skyPrice);
    EXPECT_EQ(PlayerData().id_skybox, 2);
}

TEST_F(Tour, TheCollectionRoomAndTheGiftBoxFollowWins) {
    LaunchToMenu(R"({"level": 1, "key_cur": 3})");
    Win();
    TapWhenOffered("CollectionRoom");
    for (int chest = 0; chest < 3; ++chest) TapWhenOffered(fmt::format("Chest{}", chest));
    EXPECT_EQ(PlayerData().key_cur, 0);
    TapWhenOffered("NoThanks");
    PastThePinBall();
    ASSERT_TRUE(AtMenu());

    // Level 3 brings the gift box, which an ad fills and another claims.
    Win();
    PastThePinBall();
    TapWhenOffered("GetMore");
    WatchAd();
    TapWhenOffered("Claim");
    WatchAd();
    game->Wait(3);
    EXPECT_EQ(PlayerData().level, 3);
    EXPECT_TRUE(PlayerData().listBall.Owns(1));
    EXPECT_TRUE(AtMenu());
}

TEST_F(Tour, AFullGiftMeterOpensTheGift) {
    LaunchToMenu(R"({"level": 4, "gift": 0.8})");
    const size_t ballsOffered = GameManager::Instance->List_bestRW.size();
    Win();
    const int coins = Coins();
    PastThePinBall();
    TapWhenOffered("Open");
    WatchAd();
    game->Wait(4);
    EXPECT_EQ(PlayerData().gift, 0);
    EXPECT_TRUE(Coins() >= coins + 300 || GameManager::Instance->List_bestRW.size() < ballsOffered);
    EXPECT_TRUE(AtMenu());
}

/// The levels that the wheel and the cards give. `RunRace` plays the race in progress to its end, checking on the
/// way that eight opponents move and the places change, and that their runs are let go of at the menu.
class PrizeLevelTour : public Tour {
protected:
    void RunRace() {
        ASSERT_TRUE(game->WaitUntil([] { return Game::IsPlaying(); }, 10));
        const GamePlay& play = GamePlay::Instance();
        ASSERT_EQ(play.listballrace.size(), 8u);
        std::vector<std::weak_ptr<RecordedRun>> runs;
        for (const auto& run : play.LevelEvent->Object().Require<Map_Point>().assetData) {
            if (run.Asset()) runs.push_back(run.Asset());
        }
        EXPECT_EQ(runs.size(), 8u);
        // The first two seconds, while the grid closes up.
        for (int look = 0; look < 8 && !HasFailure(); ++look) {
            game->Wait(0.25f);
            ExpectPlacesAsSeen();
        }
        // A race is run on its own track; a numbered level waiting hidden under it wears the player's road.
        const Material* road = GameUI::Instance().matRoad.get();
        EXPECT_NE(play.LevelEvent->Road.at(0)->materials.at(0).get(), road);
        if (play.currentMap) {
            EXPECT_EQ(play.currentMap->Road.at(0)->materials.at(0).get(), road);
        }
        game->Wait(4);
        for (const auto& racer : play.listballrace)
            EXPECT_GT(distance(racer->Ball->Position(), play.LevelEvent->start_Pos->Position()), 20);
        EXPECT_THAT(Places(), testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
        const int startingPlace = play.Player->number_racing;

        ASSERT_TRUE(drive::Autopilot(*game).RunToFinish());
        game->Wait(2);
        const int place = play.Player->number_racing;
        EXPECT_NE(place, startingPlace);
        const int coins = Coins();
        ASSERT_TRUE(Sees(fmt::format("{}{} = {}", place, play.Player->txt_stt->text, 450 - 50 * place)));
        TapWhenOffered("NoThanks");
        game->Wait(3);
        EXPECT_EQ(Coins(), coins + 450 - 50 * place);
        EXPECT_TRUE(AtMenu());
        EXPECT_TRUE(std::ranges::all_of(runs, &std::weak_ptr<RecordedRun>::expired));
    }
    /// On the start's straight, a racer seen clearly ahead of another holds the better place.
    static void ExpectPlacesAsSeen() {
        constexpr float kStartStraight = 12;
        const GamePlay& play = GamePlay::Instance();
        const SceneObject& start = *play.LevelEvent->start_Pos;
        std::vector<std::pair<float, int>> racers;  // how far ahead of the start it is seen, and its place
        const auto add = [&](const Vector3& seen, const GameRecorderPlayer& racer) {
            const float ahead = dot(seen - start.Position(), start.Forward());
            if (ahead < kStartStraight) racers.emplace_back(ahead, racer.number_racing);
        };
        add(OrbitCamera::Instance().target->Position(), *play.Player);
        for (const auto& racer : play.listballrace) add(racer->Ball->Position(), *racer->playerAI);
        for (const auto& [ahead, place] : racers) {
            for (const auto& [otherAhead, otherPlace] : racers) {
                if (ahead > otherAhead + 0.5f) {
                    EXPECT_LT(place, otherPlace) << ahead << " against " << otherAhead;
                }
            }
        }
    }
    static std::vector<int> Places() {
        std::vector<int> places;
        for (const auto& racer : GamePlay::Instance().racingControl->gameRecorderPlayer)
            places.push_back(racer->number_racing);
        return places;
    }
    /// Spins, for a ticket after the first, until the wheel stops on that prize, and plays it.
    void SpinFor(const std::string& prize) {
        TapWhenOffered("SpinWheel");
        for (int spin = 0; spin < 40 && !HasFatalFailure(); ++spin) {
            ASSERT_TRUE(game->WaitUntil([&] { return game->CanTap("Back"); }, 20));
            if (SeesNow(prize)) return TapWhenOffered("Play");
            TapWhenOffered(game->CanTap("SpinAgain") ? "SpinAgain" : "SpinWheel");
        }
        if (!HasFatalFailure()) FAIL() << "the wheel never stopped on " << prize;
    }
};

TEST_F(PrizeLevelTour, TwoRacesFromTheWheelRunAgainstEightAndPayByPlace) {
    LaunchToMenu(R"({"level": 30, "ticket": 30})");
    for (int race = 0; race < 2 && !HasFatalFailure(); ++race) {
        TapWhenOffered("Spin");
        SpinFor("Level Race");
        RunRace();
    }
    EXPECT_EQ(PlayerData().level, 30);
    EXPECT_EQ(PlayerData().levelrace, 3);
}

TEST_F(PrizeLevelTour, TheBonusMapFromTheWheelEndsOnAMultiplierAndIsNoNumberedLevel) {
    LaunchToMenu(R"({"level": 30, "ticket": 40})");
    TapWhenOffered("Spin");
    SpinFor("Level Bonus");
    game->Wait(3);
    ASSERT_TRUE(drive::Autopilot(*game).RunToFinish());
    game->Wait(3);
    EXPECT_GE(GameManager::Instance->xbonus, 2);
    const int coins = Coins();
    TapWhenOffered("NoThanks");
    game->Wait(3);
    EXPECT_GT(Coins(), coins);
    EXPECT_TRUE(AtMenu());
    EXPECT_EQ(PlayerData().level, 30);
}

TEST_F(PrizeLevelTour, ARaceCardIsDealtAfterADeclinedMeterOnATenthLevel) {
    LaunchToMenu(R"({"level": 9, "ticket": 40})");
    Win();
    PastThePinBall();
    TapWhenOffered("NoThanks");
    const auto& cards = PopupSelectCard::Instance();
    for (int deal = 0; deal < 30 && !SeesNow("Race") && !HasFatalFailure(); ++deal) {
        TapWhenOffered("NewCards");
        game->Wait(2.5);
    }
    ASSERT_TRUE(SeesNow("Race"));
    // A player reads which of the two is the race.
    TapWhenOffered(cards.CardLeft.kind == PopupSelectCard::kRacing ? "PlayLeft" : "PlayRight");
    RunRace();
    EXPECT_EQ(PlayerData().level, 10);
}

TEST_F(Tour, AnEventLevelCountsOnTheTrackAndGivesBackThePlayersLooks) {
    LaunchToMenu(R"({"level": 30, "id_skybox": 3, "id_road": 2})");
    const Color ownSky = Environment::Sky().zenith;
    TapAll({"Event", "Play"});
    game->Wait(2);
    EXPECT_NE(Environment::Sky().zenith, ownSky);
    Win();
    TapWhenOffered("NoThanks");
    ASSERT_TRUE(AtMenu());
    EXPECT_EQ(PlayerData().halloweenEvent.LevelCur, 1);
    EXPECT_EQ(PlayerData().level, 30);
    EXPECT_EQ(Environment::Sky().zenith, ownSky);
    TapWhenOffered("Event");
    EXPECT_TRUE(Sees("1/15"));
}

TEST_F(Tour, LeavingAnEventLevelComesBackToItsPopupOverTheClosedMenu) {
    LaunchToMenu(R"({"level": 30})");
    TapAll({"Event", "Play"});
    game->Wait(2);
    TapWhenOffered("Exit");
    ASSERT_TRUE(game->WaitUntil([] { return Ui().pn_Event->IsActiveInHierarchy(); }));
    EXPECT_TRUE(Sees("0/15"));
    EXPECT_FALSE(Ui().objbarlevel->IsActive());
    EXPECT_EQ(Ui().pn_menu->CurrentState(), "ClosePopup");
    EXPECT_FALSE(GamePlay::Instance().LevelEvent);
    TapAll({"Close"});
    EXPECT_TRUE(AtMenu());
}

TEST_F(Tour, AFinishedEventTrackGivesItsPrizes) {
    LaunchToMenu(R"({"level": 30, "halloweenEvent": {"LevelCur": 15}})");
    TapAll({"Event", "Claim", "Great"});
    for (const int ball : PopupHalloween::kPrizeBalls) EXPECT_TRUE(PlayerData().listBall.Owns(ball)) << ball;
    EXPECT_TRUE(PlayerData().listSkyBox.Owns(PopupHalloween::kPrizeSky));
    EXPECT_TRUE(PlayerData().listRoad.Owns(PopupHalloween::kPrizeRoad));
    EXPECT_TRUE(PlayerData().halloweenEvent.ClaimRw);
    TapAll({"Close"});
    EXPECT_TRUE(AtMenu());
}

class MapOfferTour : public Tour, public testing::WithParamInterface<PixelSize> {};

TEST_P(MapOfferTour, AnOfferOnTheMapIsTakenOnTheWayAndTheMagnetIsUsed) {
    options.size = GetParam();
    LaunchToMenu(R"({"level": 5, "coun_magnet": 1})");
    StartPlay();
    TapWhenOffered("Magnet");
    EXPECT_EQ(PlayerData().coun_magnet, 0);

    ASSERT_TRUE(SteerToMapOffer(*game));
    const int coins = Coins();
    int offered = 0;
    for (const auto& text : game->Texts()) offered = text.starts_with("+ ") ? std::stoi(text.substr(2)) : offered;
    ASSERT_GE(offered, 50);
    // As a person taps, for a moment in which the button slides on under the finger.
    const auto controls = PressableControls();
    game->Press(std::ranges::find(controls, "MapOffer", &PressableControl::name)->center / Screen::Size());
    game->Wait(0.15);
    game->Release();
    WatchAd();
    EXPECT_EQ(Coins(), coins + offered);
    EXPECT_FALSE(game->CanTap("MapOffer"));
}

TEST_F(Tour, AnOfferOnTheMapLeavesThePictureOnceTheBallHasRolledOnUnderIt) {
    LaunchToMenu(R"({"level": 5})");
    StartPlay();
    drive::Autopilot pilot(*game);
    const auto seesOffer = [&] {
        return std::ranges::any_of(game->Texts(), [](const std::string& text) { return text.starts_with("+ "); });
    };
    // Seen from the eye, the ball is past the sign, which would hang over it in the picture.
    const auto isPast = [] {
        const auto* offer = Scene::Find<ItemBonusMaP>();
        const auto flat = [](Vector3 v) { return Vector3(v.x, 0, v.z); };
        const Vector3 sign = offer->Object().Position();
        const Vector3 eye = OrbitCamera::Instance().camera->Object().Position();
        return glm::dot(flat(BallBehaviour::GetInstance()->Object().Position() - sign), flat(sign - eye)) > 0;
    };
    const auto steerUntil = [&](auto&& isDone) {
        for (int frame = 0; frame < 60 * 120 && !isDone(); ++frame) {
            pilot.Steer();
            game->RunFrame();
        }
        return isDone();
    };
    ASSERT_TRUE(steerUntil([&] { return game->CanTap("MapOffer"); }));
    ASSERT_TRUE(seesOffer());
    ASSERT_TRUE(steerUntil(isPast));
    for (int frame = 0; frame < 60 && isPast(); ++frame) {
        EXPECT_FALSE(seesOffer()) << "frame " << frame;
        pilot.Steer();
        game->RunFrame();
    }
}

INSTANTIATE_TEST_SUITE_P(, MapOfferTour,
                         testing::Values(PixelSize{540, 960}, PixelSize{540, 1260}, PixelSize{720, 960}));

TEST_F(Tour, TheDeveloperPanelJumpsToATypedLevelAndRefusesOneBelowOne) {
    options.dev = true;
    LaunchToMenu(R"({"level": 3})");
    TapAll({"Dev", "LevelNumber"});
    game->Type("0");
    TapAll({"Jump"});
    EXPECT_EQ(PlayerData().level, 3);
    TapAll({"LevelNumber"});
    game->Type("7");
    TapAll({"Jump"});
    ASSERT_TRUE(Sees("Level 7"));
    EXPECT_EQ(PlayerData().level, 7);
    EXPECT_EQ(PlayerData().level_game, 7);
    EXPECT_TRUE(AtMenu());
}

/// Visits the screens that need no win at a shape of screen, and checks that no text spills from its place.
class ExtrasShapeTest : public Tour, public testing::WithParamInterface<PixelSize> {
protected:
    void Visit(std::initializer_list<const char*> taps) {
        for (const char* control : taps) {
            TapWhenOffered(control);
            for (const TextOverflow& spill : OverflowingTexts())
                ADD_FAILURE() << spill.path << " '" << spill.text << "' after " << control;
        }
    }
};

TEST_P(ExtrasShapeTest, NoTextSpills) {
    options.size = GetParam();
    options.dev = true;
    LaunchToMenu(R"({"level": 1234, "coin": 9876543, "live": 5, "ticket": 99})");
    Visit({"Daily", "Claim", "Close", "Bonus", "Close", "Pass", "Free1", "Back"});
    Visit({"Event", "Close", "Offer", "Close", "Store", "Close", "Spin", "SpinWheel"});
    game->Wait(12);
    Visit({"Back", "Balls", "Ball5", "Buy", "Select", "Upgrade", "Speed", "Back", "Trails", "Trail7", "Back"});
    Visit({"Themes", "Sky7", "Roads", "Road6", "Buy", "Back"});

    // The slot machine opens only from its offer on the twelfth level's road.
    Visit({"Dev", "LevelNumber"});
    game->Type("12");
    Visit({"Jump"});
    StartPlay();
    ASSERT_TRUE(SteerToMapOffer(*game));
    Visit({"MapOffer", "CollectReward", "Pull"});
    game->Wait(10);
    Visit({"Claim"});
}

INSTANTIATE_TEST_SUITE_P(, ExtrasShapeTest,
                         testing::Values(PixelSize{540, 960}, PixelSize{540, 1260}, PixelSize{720, 960}));

}  // namespace
}  // namespace orb
