/*
 * Checks calendar arithmetic on DateTime, a value with whole seconds, and the LocalClock built on
 * it. Most DateTime cases go from text through Parse, one operation and back through ToText, so a
 * failure shows a readable date. A LocalClock follows the system until Set, then moves by Advance
 * until UseSystemTime lets it follow again. Two tests touch state shared by the whole process, the
 * TZ variable and the global clock, and put it back before they end.
 */
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

using engine::DateTime;
using engine::LocalClock;

namespace {
// Turns known-good text into a DateTime. A bad literal is recorded as a failure and a default
// value returned, so the test goes on without reading an empty optional. EXPECT is used because
// gtest's ASSERT macros need a function returning void.
DateTime At(std::string_view text) {
    auto t = DateTime::Parse(text);
    EXPECT_TRUE(t.has_value()) << text;
    return t.value_or(DateTime{});
}
}  // namespace

TEST(DateTime, TextRoundTrip) {
    // The list takes in both ends of the four-digit year range, leap days and a moment before
    // 1970, where a count of seconds turns negative.
    for (const char* text : {"2026-12-22 18:05:09", "0000-01-01 00:00:00", "9999-12-31 23:59:59", "2024-02-29 12:00:00",
                             "1969-12-31 23:59:59", "0400-02-29 07:08:09"}) {
        auto t = DateTime::Parse(text);
        ASSERT_TRUE(t.has_value()) << text;
        EXPECT_EQ(t->ToText(), text);
    }
    const DateTime t{2026, 12, 22, 18, 5, 9};
    EXPECT_EQ(t.ToText(), "2026-12-22 18:05:09");
    // Comparing an optional with a plain value is also false when the optional is empty, so this
    // covers a failed parse too.
    EXPECT_EQ(DateTime::Parse(t.ToText()), t);
    EXPECT_EQ((DateTime{7, 3, 4, 5, 6, 7}).ToText(), "0007-03-04 05:06:07");
}

TEST(DateTime, ParseRejectsAnythingButTheOneForm) {
    for (const char* text : {
             "",                      // empty
             "2026-2-22 18:05:09",    // short month
             "2026-12-22 8:05:09",    // short hour
             "26-12-22 18:05:09",     // short year
             "02026-12-22 18:05:09",  // long year
             "2026-12-22T18:05:09",   // other separator
             "2026/12/22 18:05:09",
             "2026-12-22 18.05.09",
             "2026-12-22  18:05:0",   // same length, shifted
             "2026-12-22 18:05",      // no seconds
             "2026-12-22 18:05:09x",  // trailing text
             "2026-12-22 18:05:09 ",
             " 2026-12-22 18:05:09",
             "2026-12-22 18:05:09.5",
             "2026-13-01 00:00:00",  // month 13
             "2026-00-10 00:00:00",  // month 0
             "2026-12-00 00:00:00",  // day 0
             "2026-02-30 00:00:00",  // Feb 30
             "2026-02-29 00:00:00",  // not a leap year
             "1900-02-29 00:00:00",  // century, not leap
             "2026-04-31 00:00:00",  // April has 30
             "2026-12-22 24:00:00",  // hour 24
             "2026-12-22 18:60:00",
             "2026-12-22 18:05:60",  // no leap seconds
             "+026-12-22 18:05:09",  // sign
             "2026-+2-22 18:05:09",
             "2026-1a-22 18:05:09",
             "\xd9\xa2\xd9\xa0\xd9\xa2\xd9\xa6-12-22 18:05:09",  // Arabic-Indic digits
         }) {
        EXPECT_FALSE(DateTime::Parse(text).has_value()) << '"' << text << '"';
    }
    // Embedded NUL keeps the length but is not a digit.
    EXPECT_FALSE(DateTime::Parse(std::string_view("2026-12-22 18:05:0\0", 19)).has_value());
}

// A year divisible by 4 is leap, except centuries not divisible by 400: 2000 and 0 are leap, 1900
// and 2100 are not.
TEST(DateTime, LeapYears) {
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(0));
    EXPECT_FALSE(DateTime::IsLeapYear(2026));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2100));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    // A month that doesn't exist has no days, so no day number can be valid in it.
    EXPECT_EQ(DateTime::DaysInMonth(2026, 13), 0);
    EXPECT_EQ(At("2024-02-28 12:00:00").AddDays(1).ToText(), "2024-02-29 12:00:00");
    EXPECT_EQ(At("2023-02-28 12:00:00").AddDays(1).ToText(), "2023-03-01 12:00:00");
    EXPECT_EQ(At("2100-02-28 00:00:00").AddDays(1).ToText(), "2100-03-01 00:00:00");
    EXPECT_EQ(DateTime::SecondsBetween(At("2024-01-01 00:00:00"), At("2025-01-01 00:00:00")), 366 * 86400.0);
    EXPECT_EQ(DateTime::SecondsBetween(At("2025-01-01 00:00:00"), At("2026-01-01 00:00:00")), 365 * 86400.0);
}

TEST(DateTime, AddSecondsAcrossEnds) {
    struct Case {
        const char* from;
        double seconds;
        const char* to;
    };
    // Results are rounded down to a whole second, not toward zero: adding 0.999 stays on 10:00:00,
    // while -0.5 gives 09:59:59. A day and a half from noon on April 30 is 36 hours, which ends at
    // midnight opening May 2.
    for (const Case& c : {
             Case{"2026-12-31 23:59:59", 1, "2027-01-01 00:00:00"},
             Case{"2027-01-01 00:00:00", -1, "2026-12-31 23:59:59"},
             Case{"2026-01-31 23:59:30", 45, "2026-02-01 00:00:15"},
             Case{"2026-02-28 23:00:00", 3600, "2026-03-01 00:00:00"},
             Case{"2024-02-28 23:00:00", 3600, "2024-02-29 00:00:00"},
             Case{"2026-04-30 12:00:00", 86400 * 1.5, "2026-05-02 00:00:00"},
             Case{"2026-06-15 10:00:00", 86400.0 * 365, "2027-06-15 10:00:00"},
             Case{"1970-01-01 00:00:00", -1, "1969-12-31 23:59:59"},
             Case{"2026-06-15 10:00:00", 0.999, "2026-06-15 10:00:00"},
             Case{"2026-06-15 10:00:00", -0.5, "2026-06-15 09:59:59"},
             Case{"9999-12-31 23:59:00", 3600, "9999-12-31 23:59:59"},  // clamped to the last second
             Case{"0000-01-01 00:00:30", -1e12, "0000-01-01 00:00:00"},
         }) {
        EXPECT_EQ(At(c.from).AddSeconds(c.seconds).ToText(), c.to) << c.from << " + " << c.seconds;
    }
    const DateTime t = At("2026-06-15 10:00:00");
    // NaN leaves the time as it was. 1e300 fits no integer type, and converting such a double is
    // undefined in C++, so the limit has to apply before any conversion.
    EXPECT_EQ(t.AddSeconds(std::nan("")), t);
    EXPECT_EQ(t.AddSeconds(1e300).ToText(), "9999-12-31 23:59:59");
}

TEST(DateTime, DifferencesAndOrder) {
    const DateTime a = At("2026-12-22 18:05:09");
    const DateTime b = At("2027-01-02 06:05:10");
    // Ten days lead to January 1 at 18:05:09, and 12 hours and one second more reach 06:05:10 on
    // January 2.
    EXPECT_EQ(DateTime::SecondsBetween(a, b), 10 * 86400.0 + 12 * 3600 + 1);
    EXPECT_EQ(DateTime::SecondsBetween(b, a), -(10 * 86400.0 + 12 * 3600 + 1));
    EXPECT_DOUBLE_EQ(DateTime::DaysBetween(a, b), 10.5 + 1 / 86400.0);
    // Calendar days count midnights crossed, not spans of 24 hours: 10.5 days here make 11, and
    // two minutes around midnight make 1.
    EXPECT_EQ(DateTime::CalendarDaysBetween(a, b), 11);
    EXPECT_EQ(DateTime::CalendarDaysBetween(At("2026-12-22 23:59:00"), At("2026-12-23 00:01:00")), 1);
    EXPECT_EQ(DateTime::CalendarDaysBetween(At("2026-12-22 00:01:00"), At("2026-12-22 23:59:00")), 0);
    EXPECT_EQ(DateTime::CalendarDaysBetween(At("2026-03-01 00:00:00"), At("2026-02-28 23:59:59")), -1);
    EXPECT_LT(a, b);
    EXPECT_LT(At("2026-12-22 18:05:09"), At("2026-12-22 18:05:10"));
    EXPECT_LT(At("2026-11-30 23:59:59"), At("2026-12-01 00:00:00"));
    EXPECT_EQ(a, At("2026-12-22 18:05:09"));
}

TEST(DateTime, SerialSecondsAndWeekdays) {
    // Serial seconds count from the start of 1970 with no time zone involved, so these numbers
    // hold on any machine.
    EXPECT_EQ(At("1970-01-01 00:00:00").ToSerialSeconds(), 0);
    EXPECT_EQ(At("2000-03-01 00:00:00").ToSerialSeconds(), 951868800);
    EXPECT_EQ(At("1969-12-31 23:59:59").ToSerialSeconds(), -1);
    EXPECT_EQ(DateTime::FromSerialSeconds(1798221909).ToText(), "2026-12-25 18:05:09");
    EXPECT_EQ(At("1970-01-01 00:00:00").DayOfWeek(), 4);  // Thursday
    EXPECT_EQ(At("2026-12-22 18:05:09").DayOfWeek(), 2);  // Tuesday
    // Noon on this day is 3.5 days before 1970. Rounding down gives day -4, and Thursday's 4 minus
    // 4 is 0, Sunday; cutting toward zero would give Monday.
    EXPECT_EQ(At("1969-12-28 12:00:00").DayOfWeek(), 0);  // Sunday
    // Out-of-range fields carry over as mktime does.
    EXPECT_EQ((DateTime{2026, 13, 1, 0, 0, 0}).ToText(), "2027-01-01 00:00:00");
    // Day 0 of March is the day before March 1, and month 0 below is likewise December of the year
    // before.
    EXPECT_EQ((DateTime{2026, 3, 0, 0, 0, 0}).ToText(), "2026-02-28 00:00:00");
    EXPECT_EQ((DateTime{2026, 12, 31, 23, 59, 60}).ToText(), "2027-01-01 00:00:00");
    EXPECT_EQ((DateTime{2026, 0, 1, 0, 0, 0}).ToText(), "2025-12-01 00:00:00");
    // IsValid judges the fields as they stand, without carrying February 29 over into March.
    EXPECT_FALSE((DateTime{2026, 2, 29, 0, 0, 0}).IsValid());
}

TEST(LocalClock, SetClockMovesOnlyByAdvance) {
    LocalClock clock;
    clock.Set(At("2026-12-31 23:59:58"));
    EXPECT_TRUE(clock.IsSet());
    EXPECT_EQ(clock.Now().ToText(), "2026-12-31 23:59:58");
    // The fractions of a second must be kept between calls, because no single frame is long enough
    // to move the shown time.
    for (int i = 0; i < 60; ++i) clock.Advance(1.0 / 60);  // one second of frames
    EXPECT_EQ(clock.Now().ToText(), "2026-12-31 23:59:59");
    clock.Advance(0.6);
    EXPECT_EQ(clock.Now().ToText(), "2026-12-31 23:59:59");
    // 0.6 + 0.6 makes 1.2, so one second passes and 0.2 stays pending.
    clock.Advance(0.6);
    EXPECT_EQ(clock.Now().ToText(), "2027-01-01 00:00:00");
    clock.Advance(-0.1);  // from 0.2 s into 00:00:00 to 0.1 s into it
    EXPECT_EQ(clock.Now().ToText(), "2027-01-01 00:00:00");
    // 0.1 - 0.2 falls below zero, so a second is borrowed: the clock steps back to 23:59:59 with
    // 0.9 pending.
    clock.Advance(-0.2);
    EXPECT_EQ(clock.Now().ToText(), "2026-12-31 23:59:59");
    // A NaN or infinity added to the pending fraction would spoil every later sum, so such steps
    // must be dropped.
    clock.Advance(std::nan(""));
    clock.Advance(HUGE_VAL);
    EXPECT_EQ(clock.Now().ToText(), "2026-12-31 23:59:59");

    clock.Advance(0.9);
    clock.Set(At("2026-06-01 08:00:00"));  // a new Set forgets the pending fraction
    // 0.8 was pending before the Set. Had it been kept, 0.8 + 0.5 would already show 08:00:01.
    clock.Advance(0.5);
    EXPECT_EQ(clock.Now().ToText(), "2026-06-01 08:00:00");
    clock.Set(At("2026-06-01 08:00:00"));
    // Rounding the bare sum down would still show 08:00:00, so the clock needs a tiny tolerance
    // when it counts whole seconds.
    for (int i = 0; i < 10; ++i) clock.Advance(0.1);  // adds up to 0.9999999999999999 in double
    EXPECT_EQ(clock.Now().ToText(), "2026-06-01 08:00:01");
}

TEST(LocalClock, FollowsTheSystemUntilSetAndAfterUseSystemTime) {
    LocalClock clock;
    EXPECT_FALSE(clock.IsSet());
    // The two readings are taken at different moments and a second may tick over in between, hence
    // a margin instead of equality.
    auto closeToSystem = [&] {
        const double diff = DateTime::SecondsBetween(LocalClock::SystemNow(), clock.Now());
        return diff > -5 && diff < 5;
    };
    EXPECT_TRUE(closeToSystem());
    // The step is longer than a day, so if it took effect the five-second margin could not hide
    // it.
    clock.Advance(100000);  // ignored while following the system
    EXPECT_TRUE(closeToSystem());
    clock.Set(At("2001-01-01 00:00:00"));
    EXPECT_EQ(clock.Now().ToText(), "2001-01-01 00:00:00");
    clock.UseSystemTime();
    EXPECT_TRUE(closeToSystem());
    EXPECT_TRUE(LocalClock::SystemNow().IsValid());
}

TEST(LocalClock, SystemTimeIsLocalTimeOfTheZone) {
    const char* oldTz = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer from getenv. After that, oldTz
    // serves just to tell an unset variable from an empty one.
    const std::string saved = oldTz ? oldTz : "";
    setenv("TZ", "UTC", 1);
    // The C library takes up a changed TZ when tzset runs, so each change is followed by one.
    tzset();
    const DateTime utc = LocalClock::SystemNow();
    setenv("TZ", "UTC-05:30", 1);  // POSIX sign: 5:30 east of Greenwich
    tzset();
    const DateTime east = LocalClock::SystemNow();
    if (oldTz)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    const double diff = DateTime::SecondsBetween(utc, east);
    // 5.5 hours are 19800 seconds; the margin covers the time between the two readings.
    EXPECT_NEAR(diff, 5.5 * 3600, 5);
}

TEST(LocalClock, GlobalIsOneSharedClock) {
    LocalClock& g = LocalClock::Global();
    EXPECT_EQ(&g, &LocalClock::Global());
    g.Set(At("2026-12-22 18:05:09"));
    g.Advance(2);
    EXPECT_EQ(LocalClock::Global().Now().ToText(), "2026-12-22 18:05:11");
    // The global clock outlives this test, so it is handed back to system time for others in the
    // same process.
    g.UseSystemTime();
}
