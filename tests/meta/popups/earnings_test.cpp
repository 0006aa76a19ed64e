#include "engine/ui/text.h"
#include "meta/popups/open_chest.h"
#include "popup_test.h"

namespace orb {
namespace {

/// Adds up, from outside, what each level's pickups and opened chests were worth.
class Bookkeeper final : public Component {
public:
    int total = 0;
    bool hasOpenedChests = false;

    void OnFrame() override {
        const GameUI& ui = GameUI::Instance();
        if (ui.pn_OpenCheft->IsActive()) inChests = OpenedCoins(ui.pn_OpenCheft->Require<Open_Chest>());
        hasOpenedChests |= inChests > 0;
        const bool isComplete = ui.pn_LevelComplete->IsActive();
        if (isComplete && !wasComplete) total += ui.coin_cur + std::exchange(inChests, 0);
        wasComplete = isComplete;
    }

private:
    static int OpenedCoins(const Open_Chest& room) {
        int coins = 0;
        for (const auto& chest : room.itemchest) coins += chest->IsClosed() ? 0 : std::atoi(chest->label->text.c_str());
        return coins;
    }

    int inChests = 0;
    bool wasComplete = false;
};

class EarningsTest : public PopupTest {};

// From a new player's empty data folder: the keys on the maps lead to the chest room.
TEST_F(EarningsTest, FifteenWinsPayThePickupsAndTheChestsAndNothingElse) {
    LaunchToMenu();
    const auto& books = Scene::Create("Books").Add<Bookkeeper>();
    Script("play 15\nwait 2");
    EXPECT_EQ(PlayerData().level, 16);
    EXPECT_GT(books.total, 0);
    EXPECT_TRUE(books.hasOpenedChests);
    EXPECT_EQ(PlayerData().coin, books.total);
}

}  // namespace
}  // namespace orb
