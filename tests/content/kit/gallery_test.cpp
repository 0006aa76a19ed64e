/*
 * Walks the gallery scene through its overlays and scroll positions at three screen sizes,
 * checking at each stop that no text overflows and that one frame keeps to the draw call budget.
 * All stops share a single launch, so each overlay has to be closed again before the next opener
 * can be tapped.
 */
#include "engine/render/graphics.h"
#include "engine/ui/inspection.h"
#include "game_support/game_test.h"

namespace orb {
namespace {

constexpr int kDrawCallBudget = 15;

class Gallery : public GameTest, public testing::WithParamInterface<PixelSize> {
protected:
    void ExpectSound(const std::string& screen) {
        SCOPED_TRACE(screen);
        // Popups ease in, so an earlier look would measure them at less than full size.
        game->Wait(0.6);
        for (const TextOverflow& overflow : OverflowingTexts()) ADD_FAILURE() << overflow.path << ": " << overflow.text;
        const int drawCalls = Graphics::DrawFrame().drawCalls;
        // A frame that drew nothing would pass the upper limit, so it has to fail here.
        EXPECT_GT(drawCalls, 0);
        EXPECT_LE(drawCalls, kDrawCallBudget);
        RecordProperty("draw_calls_" + screen, drawCalls);
    }
};

TEST_P(Gallery, EveryScreenHoldsItsTextsAndTakesFewDrawCalls) {
    options.scene = "Gallery";
    options.size = GetParam();
    // Of the three sizes only 1280 by 720 is wider than high, so it alone runs with the arena
    // option.
    options.arena = GetParam().width > GetParam().height;
    Launch();
    ExpectSound("Top");

    const std::pair<const char*, const char*> samples[] = {
        {"Reward", "NoThanks"}, {"Shop", "Back"}, {"Daily", "Close"}, {"Settings", "Close"}};
    for (const auto& [opener, closer] : samples) {
        game->Tap(opener);
        ExpectSound(opener);
        game->Tap(closer);
    }
    game->Tap("Toast");
    ExpectSound("Toast");

    for (int i = 0; i < 3; ++i) {
        game->Drag({0.5f, 0.2f}, {0.5f, 0.6f}, 1);
        ExpectSound("Scrolled" + std::to_string(i));
    }
    EXPECT_THAT(game->Texts(), testing::Contains("A note is the small print."));
}

INSTANTIATE_TEST_SUITE_P(Sizes, Gallery,
                         testing::Values(PixelSize{540, 960}, PixelSize{1080, 2340}, PixelSize{1280, 720}));

}  // namespace
}  // namespace orb
