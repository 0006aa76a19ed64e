#pragma once

#include "drive/meta_player.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "game_support/meta_test.h"

namespace orb {

/// For the popups that follow a fall or a finish.
class PopupTest : public MetaTest {
protected:
    void SetAdFill(const std::string& fill) {
        WriteFileAtomically(dataFolder.Path() + "/services.json", R"({"adFill":")" + fill + R"("})");
    }
    /// Starts play and goes straight to what a win with that many coins leads to.
    void FinishWith(int coins) {
        StartPlay();
        Ui().coin_cur = coins;
        Ui().FinishUI();
        game->Wait(0.4);
    }
    void WatchAdFor(const std::string& control) {
        Script("wait 1.5\ntap " + control + "\ntap CollectReward\nwait 0.4");
    }
    [[nodiscard]] bool Offers(const std::string& control) {
        return game->WaitUntil([&] { return game->CanTap(control); });
    }
    /// Where a control is, so that it can be tapped whether or not it can be pressed by then.
    Vector2 PlaceOf(const std::string& control) {
        EXPECT_TRUE(Offers(control)) << control;
        for (const Button* button : Scene::FindAll<Button>()) {
            if (button->Object().name == control) return button->Transform().WorldRect().Center() / Screen::Size();
        }
        return {};
    }
};

}  // namespace orb
