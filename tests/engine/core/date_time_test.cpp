/*
 * Checks that dates survive the trip through text to the second, that malformed or impossible
 * dates are refused, and that time spans split into signed fields and stay ordered at extreme
 * lengths.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

namespace orb {
namespace {

TEST(DateTime, TextReadsBackToTheSecond) {
    const DateTime leapDay = DateTime::FromDate(2028, 2, 29, 23, 5, 9);
    EXPECT_EQ(leapDay.ToString(), "02/29/2028 23:05:09");
    // The text has no fraction, so the added 0.7 s is cut off, not rounded up to second 10.
    EXPECT_EQ(DateTime::Parse((leapDay + TimeSpan::FromSeconds(0.7)).ToString()), leapDay);
    EXPECT_EQ(DateTime::Parse("2028-02-29T23:05:09"), leapDay);
    EXPECT_EQ(DateTime::Parse("2/29/2028"), leapDay.Date());
    EXPECT_EQ(DateTime::Parse(DateTime{}.ToString()), DateTime{});
    EXPECT_EQ(DateTime::FromUnixSeconds(1e9).ToString(), "09/09/2001 01:46:40");
}

TEST(DateTime, RefusesWhatIsNoDate) {
    // 2027 is no leap year, and month 257 would pass for January if it were cut down to one byte.
    for (const char* text : {"", "soon", "02/29/2027 00:00:00", "13/01/2027", "257/01/2027", "01/01/2027 24:00:00",
                             "01/01/2027 10:00", "01/01/99999999999", "01/01/2027 10:00:00 x", "-1/01/2027"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(TimeSpan, SplitsIntoFieldsAndDoesNotOverflow) {
    // One day, two hours, three minutes and 4.5 seconds, negated: every field carries the sign,
    // and the half second becomes -500 ms.
    const TimeSpan span = TimeSpan::FromSeconds(-(86400 + 2 * 3600 + 3 * 60 + 4.5));
    EXPECT_EQ((std::array{span.Days(), span.Hours(), span.Minutes(), span.Seconds(), span.Milliseconds()}),
              (std::array{-1, -2, -3, -4, -500}));
    // A sum that wrapped round could come out negative.
    EXPECT_GT(TimeSpan::FromDays(1e30) + TimeSpan::FromDays(1e30), TimeSpan{});
}

}  // namespace
}  // namespace orb
