/*
 * Lays out strings, parses tags and lists on-screen texts, checking the results against the
 * engine's own measurements. Box widths come from measuring a string without bounds first, so the
 * expected breaks hold without fixed glyph widths. The last test builds labels under the fixture's
 * root instead and queries the whole canvas.
 */
#include "canvas_fixture.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_layout.h"

namespace orb {
namespace {

using UiText = CanvasFixture;
using testing::ElementsAre;

float WidthOf(std::string_view text, const TextStyle& style = {}) {
    return LayOutText(text, style, Vector2(kUnbounded)).extent.x;
}

TEST_F(UiText, BreaksLinesWhereAReaderExpects) {
    const float width = WidthOf("mmm mmm");
    const struct {
        std::string_view text;
        int lines;
        bool fits;
    } cases[] = {
        {"mmm mmm", 1, true},   {"mmm mmm m", 2, true},  {"m\n\nm", 3, true},
        {"mmmm-mmmm", 2, true}, {"mmmmmmmmm", 2, false}, {"", 1, true},
    };
    // The box is exactly as wide as "mmm mmm". Longer text breaks at the space or after the
    // hyphen; nine m's offer no such place, so the word is split and fits turns false. Empty text
    // still counts as one line.
    for (const auto& [text, lines, fits] : cases) {
        const TextLayout layout = LayOutText(text, {}, {width, 500});
        EXPECT_EQ(layout.lineCount, lines) << text;
        EXPECT_EQ(layout.fits, fits) << text;
        EXPECT_LE(layout.extent.x, width + 0.1f) << text;
    }
    // With no width at all, a line still takes one character, so "abc" gives three lines.
    EXPECT_EQ(LayOutText("abc", {}, {0, 0}).lineCount, 3);
}

TEST_F(UiText, ShrinksNoMoreThanItMust) {
    // The box holds the word at size 50.5, so shrinking from 80 must stop near 50.
    const Vector2 box(WidthOf("CONTINUE", {.size = 50.5f}), 200);
    const TextLayout shrunk = LayOutText("CONTINUE", {.size = 80, .minSize = 20}, box);
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_NEAR(shrunk.fontSize, 50, 0.6);

    // Size 60 is still too wide, but the minimum wins and the overflow is reported.
    const TextLayout stuck = LayOutText("CONTINUE", {.size = 80, .minSize = 60}, box);
    EXPECT_EQ(stuck.fontSize, 60);
    EXPECT_FALSE(stuck.fits);
}

TEST_F(UiText, KernsPairsButKeepsEvenDigitsStill) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
    EXPECT_NE(WidthOf("11:17"), WidthOf("00:40"));
    EXPECT_FLOAT_EQ(WidthOf("11:17", {.evenDigits = true}), WidthOf("00:40", {.evenDigits = true}));
}

TEST_F(UiText, TagsNestAndAnythingElseStaysText) {
    const auto characters = ParseRichText("a<color=#FF000080><b>b<size=12>c</size></b></color>d", {});
    ASSERT_EQ(characters.size(), 4u);
    // The last two hex digits are alpha: 80 is 128 of 255.
    EXPECT_EQ(characters[1].color, Color::Hex(0xff0000, 128 / 255.0f));
    EXPECT_TRUE(characters[2].bold && characters[2].size == 12);
    EXPECT_TRUE(!characters[3].bold && !characters[3].color && characters[3].size == 40);

    for (const char* text : {"1 < 2 > 0", "List<int>", "<color=#12>x", "<size=-4>", "</b>", "<b"}) {
        EXPECT_EQ(StripTags(text), text);
    }
}

TEST_F(UiText, FallsBackForMissingSignsAndSurvivesBrokenBytes) {
    // The cut-off sequence E2 9C becomes one glyph, which puts z at index 3.
    const TextLayout layout = LayOutText("é✓\xE2\x9Cz\xFF", {}, {500, 100});
    ASSERT_EQ(layout.glyphs.size(), 5u);
    EXPECT_EQ(layout.glyphs[0].glyph.face, 0);
    EXPECT_EQ(layout.glyphs[1].glyph.face, 1);
    EXPECT_NE(layout.glyphs[1].glyph.index, 0);
    EXPECT_EQ(layout.glyphs[3].glyph.index, Font::Get().Find('z').index);
}

TEST_F(UiText, InspectionListsWhatIsSeenAndWhatSpills) {
    Label(Box(root, {0, 0}, {400, 60}), "<b>Fits</b>");
    Label(Box(root, {0, 100}, {100, 60}, "Price"), "1,000,000 coins");
    Label(Box(root, {0, 200}, {10, 10}).SetActive(false), "Inactive");
    Label(Box(root, {2000, 200}, {400, 60}), "Off the screen");
    // This box is too small for its text, so it would appear among the overflows if hidden labels
    // counted.
    Label(Box(root, {0, 300}, {10, 10}), "Faded").Object().Add<CanvasGroup>().alpha = 0;
    Label(Box(Box(root, {0, 400}, {400, 100}).Add<RectMask>().Object(), {0, 200}, {400, 60}), "Masked");

    EXPECT_THAT(VisibleTexts(), ElementsAre("Fits", "1,000,000 coins"));
    EXPECT_THAT(OverflowingTexts(), ElementsAre(testing::Field(&TextOverflow::path, "Canvas/Price")));
}

}  // namespace
}  // namespace orb
