/*
 * Exercises the helper functions for text formats, rounding, colours, touch, file names, folders
 * and stored dates. Text formats are checked in both directions, and malformed input is told apart
 * from input with the wrong number of fields: the first throws FormatError, the second yields a
 * default. The touch and file name tests set the simulated screen or push input first, because
 * those helpers read the engine's current state.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "foundation/format_error.h"
#include "foundation/user_prefs.h"
#include "foundation/utils/colors.h"
#include "foundation/utils/device_type.h"
#include "foundation/utils/directory_listing.h"
#include "foundation/utils/numbers.h"
#include "foundation/utils/time_text.h"
#include "foundation/utils/touch.h"
#include "foundation/utils/vector_text.h"
#include "support/matchers.h"
#include "support/test_engine.h"

namespace orb::Utils {
namespace {

struct Utilities : testing::Test, TestEngine {};

TEST_F(Utilities, VectorTextIsFixedPointWithEitherSeparator) {
    // The tiny negative number rounds to zero and must lose its sign too.
    EXPECT_EQ(Vector3ToString({0.5f, -2, -0.000001f}, 5), "0.50000;-2.00000;0.00000");
    EXPECT_EQ(StringToVector3("0,50000;-2.00000;-0.00025"), Vector3(0.5f, -2, -0.00025f));
    // The real part w is written first, so the identity begins with 1.
    EXPECT_EQ(QuaternionToString(Quaternion(), 2), "1.00;0.00;0.00;0.00");
    EXPECT_EQ(StringToQuaternion("0.60000;0.80000;0.00000;0.00000").w, 0.6f);

    // The trailing semicolon makes a fourth field, which is a wrong count: the result is zero and
    // a log entry. For a quaternion it is the identity.
    EXPECT_EQ(StringToVector3("1;2;3;"), kZero);
    EXPECT_EQ(log.Count("StringToVector3 Failed:1;2;3;"), 1);
    EXPECT_EQ(StringToQuaternion("1;2;3"), Quaternion());
    // The last value has an integer form of 2147483648 at five decimals, one more than a signed
    // 32-bit number holds.
    for (const char* bad : {"x;0;0", ";0;0", "1.0.0;0;0", "1e5;0;0", "+-1;0;0", "21474.83648;0;0"}) {
        EXPECT_THROW(StringToVector3(bad), FormatError) << bad;
    }
}

TEST_F(Utilities, TimeSpansSurviveTheirText) {
    TimeSpan span;
    // The fields are days, hours, minutes, seconds and optional milliseconds, which are left out
    // of the text when zero.
    for (const char* text : {"1,2,3,4", "1,2,3,4,500", "-1,-2,-3,-4,-5", "400000,0,0,0,1"}) {
        ASSERT_TRUE(DecodeTimeSpan(text, span));
        EXPECT_EQ(EncodeTimeSpan(span), text);
    }
    // 25 hours and 90 minutes carry over to 1 day, 2 hours and 30 minutes. With six fields the
    // fifth and sixth are ignored, even the unreadable x.
    EXPECT_TRUE(DecodeTimeSpan("0,25,90,0,7,x", span));
    EXPECT_EQ(EncodeTimeSpan(span), "1,2,30,0");
    EXPECT_FALSE(DecodeTimeSpan("1,2,3", span));
    // A failed decode resets the span instead of leaving the earlier value in it.
    EXPECT_EQ(span, TimeSpan());
    // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits. Two billion days fit an int but not a
    // TimeSpan.
    for (const char* bad : {"1,2,3,x", "0,0,0,4294967297", "2000000000,0,0,0"}) {
        EXPECT_THROW(DecodeTimeSpan(bad, span), FormatError) << bad;
    }

    std::vector<TimeSpan> list;
    // The empty entry between the separators is skipped without counting as a failure.
    EXPECT_TRUE(DecodeTimeSpanList("1,0,0,0||2,0,0,0", list, '|'));
    EXPECT_EQ(EncodeTimeSpanList(list, '|'), "1,0,0,0|2,0,0,0");
    EXPECT_FALSE(DecodeTimeSpanList("5|1,0,0,0", list, '|'));
    // The bad entry makes the call return false, yet the good one is kept, and the list's earlier
    // contents are replaced.
    EXPECT_EQ(list, std::vector{TimeSpan::FromDays(1)});
}

TEST_F(Utilities, RoundsHalvesToEvenAndCarriesInStopwatchTimes) {
    EXPECT_EQ(RoundVector3({2.5f, 3.5f, -2.5f}, 0), Vector3(2, 4, -2));
    EXPECT_EQ(GetSplitedTime(125.456f), (SplitTime{2, 5, 46}));
    // 59.996 s rounds to 60.00, which must carry into the minutes rather than show 60 seconds.
    EXPECT_EQ(GetSplitedTime(59.996f), (SplitTime{1, 0, 0}));
}

TEST_F(Utilities, QuarterTurnsKeepABoxOnTheGrid) {
    const auto turned = [](Vector3 size, Vector3 angles) { return Rotate90Bounds({kZero, size}, angles); };
    EXPECT_TRUE(IsNear(turned({1, 2, 4}, {0, 90, 0}).size, {4, 2, 1}));
    // The centre shifts by half a cell when the two swapped sizes are of different parity, here 1
    // and 4. In the last case 2 and 4 are both even, so it stays put.
    EXPECT_EQ(turned({1, 2, 4}, {0, 90, 0}).center, Vector3(0.5f, 0, 0.5f));
    EXPECT_EQ(turned({1, 2, 4}, {0, 0, 90}).center, Vector3(0.5f, 0.5f, 0));
    EXPECT_EQ(turned({1, 1, 4}, {90, 0, 0}).center, Vector3(0, -0.5f, -0.5f));
    EXPECT_EQ(turned({1, 2, 4}, {90, 0, 0}).center, kZero);
}

TEST_F(Utilities, ConvertsColours) {
    // These hues lie midway between primary and secondary colours, where one channel is 127.5 and
    // rounds up to 80 hex. 360 wraps round to red.
    const std::pair<float, const char*> hues[] = {{30, "FF8000"},  {90, "80FF00"},  {150, "00FF80"}, {210, "0080FF"},
                                                  {270, "8000FF"}, {330, "FF0080"}, {360, "FF0000"}};
    for (const auto& [hue, hex] : hues) EXPECT_EQ(ColorToHex(ToColor32(ColorFromHSV(hue, 1, 1, 1))), hex);
    // The fourth pair of digits is accepted but ignored: alpha is 255 despite the 00.
    EXPECT_EQ(HexToColor("0a80FF00"), (Color32{10, 128, 255, 255}));
    for (const char* bad : {"12345", "-12345", "12345g"}) EXPECT_THROW(HexToColor(bad), FormatError) << bad;
    EXPECT_EQ(lightenColor({0, 0.5f, 1, 0.25f}, 0.5f), (Color{0.5f, 0.75f, 1, 0.25f}));
    // An amount of 2 is out of range and leaves the colour as it was.
    EXPECT_EQ(lightenColor(kBlack, 2), kBlack);
}

TEST_F(Utilities, TouchScalingFollowsTheScreen) {
    const struct {
        int height;
        float dpi, fps, multiplier, limit;
    } cases[] = {{750, 326, 60, 1, 150},
                 {750, 326, 30, 1, 300},
                 {750, 163, 60, 2, 90.36f},
                 {750, 326, 240, 1, 75},
                 {1500, 100, 60, 0.5f, 1000}};
    for (const auto& c : cases) {
        Screen::SetSurfaceSize({1000, c.height});
        Screen::SetDpi(c.dpi);
        EXPECT_FLOAT_EQ(GetScreenTouchMultiplier(), c.multiplier);
        EXPECT_NEAR(GetScreenTouchLimit(true, c.fps), c.limit, 0.01f);
        // Passing false returns the limit stored by the call above and ignores the frame rate
        // given, so the order of the two calls matters.
        EXPECT_NEAR(GetScreenTouchLimit(false, 1), c.limit, 0.01f);
    }
}

TEST_F(Utilities, TheMouseStandsInUntilAFingerLands) {
    const auto expectAfter = [&](InputEvent event, TouchState state, Vector2 position) {
        Input::Push(std::move(event));
        RunFrames();
        EXPECT_EQ(getTouchState(), state);
        EXPECT_EQ(getTouchPositionVector2(), position);
    };
    expectAfter(MouseMoveEvent{{5, 5}}, TouchState::touchNone, {});
    expectAfter(MouseButtonEvent{.down = true, .position = {5, 5}}, TouchState::touchBegin, {5, 5});
    expectAfter(MouseMoveEvent{{6, 7}}, TouchState::touchMove, {6, 7});
    // The mouse button is still held, but the finger takes over and begins a touch of its own.
    // Once it is gone, the mouse release is reported again.
    expectAfter(TouchEvent{3, TouchPhase::Began, {9, 9}}, TouchState::touchBegin, {9, 9});
    expectAfter(TouchEvent{3, TouchPhase::Canceled, {9, 9}}, TouchState::touchEnd, {9, 9});
    expectAfter(MouseButtonEvent{.position = {6, 7}}, TouchState::touchEnd, {6, 7});
}

TEST_F(Utilities, FileSuffixesFollowTheScreensShape) {
    const std::pair<PixelSize, const char*> cases[] = {{{1920, 1080}, "~iphone5@2x"},
                                                       {{1080, 1920}, ""},
                                                       {{1024, 768}, "~ipad"},
                                                       {{2048, 1536}, "~ipad@2x"},
                                                       {{480, 320}, "~iphone"}};
    for (const auto& [size, suffix] : cases) {
        Screen::SetSurfaceSize(size);
        EXPECT_EQ(getFileNameDeviceSuffix(), suffix);
        EXPECT_EQ(stripFileNameDeviceSuffix(std::string("sky") + suffix + ".png"), "sky.png");
    }
}

TEST_F(Utilities, ListsFoldersBeforeFiles) {
    const TemporaryFolder folder;
    std::filesystem::create_directories(folder.PathOf("top/sub"));
    WriteFileAtomically(folder.PathOf("top/a"), std::string(1500, 'a'), Durability::Cached);
    // A megabyte is a million bytes here: 1500 bytes show as 0.0015. The folder sub precedes a,
    // although a sorts first by name.
    EXPECT_EQ(ListDirectory(folder.PathOf("top/")),
              "\ttop : files size = 0.0015 MB\n\t\tsub : files size = 0.0000 MB\n\t\ta : size = 0.0015 MB\n");
    EXPECT_THAT(ListDirectory(folder.PathOf("missing")), testing::HasSubstr("No such file"));
}

TEST_F(Utilities, PreferencesKeepDatesToTheSecond) {
    const DateTime date = DateTime::FromDate(2026, 2, 3, 4, 5, 6);
    EXPECT_EQ(UserPrefs::getDate("when", date), date);
    // The extra 0.7 s is cut off, not rounded up to the next second.
    UserPrefs::setDate("when", date + TimeSpan::FromSeconds(0.7));
    EXPECT_EQ(UserPrefs::getDate("when", {}), date);
    UserPrefs::setString("when", "soon");
    EXPECT_THROW(UserPrefs::getDate("when", {}), FormatError);
}

}  // namespace
}  // namespace orb::Utils
