// Local calendar date and time: a plain DateTime value with calendar arithmetic and one fixed
// text form, and the LocalClock the game reads it from (the system's local time, or a time that
// tests and the app set and then move forward with game time).
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A wall-clock date and time with whole seconds, in the proleptic Gregorian calendar and with
// no time zone attached: it is whatever the local clock read. Days are always 86 400 seconds
// (no leap seconds, no daylight-saving jumps inside the arithmetic).
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    // Values the engine produces lie in this range; arithmetic clamps to its ends so the
    // text form always has four year digits.
    static constexpr int MinYear = 0;
    static constexpr int MaxYear = 9999;

    // Field by field, which for valid values is chronological order.
    auto operator<=>(const DateTime&) const = default;

    // Every field inside its range for that month and year (second 0..59).
    bool IsValid() const;

    // "2026-12-22 18:05:09": always 19 characters, fixed-width ASCII digits, never the locale.
    // A value whose fields are out of range is written in its normalised form (see below).
    std::string ToText() const;
    // Reads exactly the form ToText writes and nothing else: wrong widths, other separators,
    // out-of-range fields (Feb 30, hour 24, second 60), signs, spaces or trailing text give
    // nullopt.
    static std::optional<DateTime> Parse(std::string_view text);

    // Seconds since 1970-01-01 00:00:00 on this calendar (like Unix time read as local time).
    // Fields out of range carry over the way mktime does: month 13 is January of the next
    // year, day 0 is the last day of the month before, second 60 is the next minute.
    std::int64_t ToSerialSeconds() const;
    static DateTime FromSerialSeconds(std::int64_t seconds);  // clamped to MinYear..MaxYear

    // A new value moved by `seconds`; a fraction goes down to the whole second at or before
    // the exact result (so -0.5 s from 12:00:00 is 11:59:59). NaN leaves the value as it is.
    [[nodiscard]] DateTime AddSeconds(double seconds) const;
    [[nodiscard]] DateTime AddDays(int days) const;
    // The same day at 00:00:00.
    [[nodiscard]] DateTime Date() const;
    // 0 = Sunday .. 6 = Saturday.
    int DayOfWeek() const;

    // to - from, in seconds (negative when `to` is earlier).
    static double SecondsBetween(const DateTime& from, const DateTime& to);
    // to - from in days of 86 400 s, with the fraction ("a full day has passed" is >= 1).
    static double DaysBetween(const DateTime& from, const DateTime& to);
    // How many midnights lie between the two dates, ignoring the time of day: 23:59 to 00:01
    // the next day is 1, 00:01 to 23:59 the same day is 0.
    static int CalendarDaysBetween(const DateTime& from, const DateTime& to);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // 0 for a month outside 1..12
};

// Where the game gets "now" from. It follows the system's local time until Set is called;
// from then on it reads the set time and moves only by Advance (the engine advances it by
// game time each frame), which makes runs repeatable. Not thread-safe: the main loop owns it.
class LocalClock {
public:
    // The clock the game and the engine read.
    static LocalClock& Global();

    DateTime Now() const;

    // Fixes the clock at `time` (normalised, see DateTime::ToSerialSeconds).
    void Set(const DateTime& time);
    // Called with the new time after each Set (a session recorder writes it down).
    std::function<void(const DateTime&)> onSet;
    // Moves a set clock by `seconds` (negative goes back). Fractions add up across calls, so
    // sixty advances of 1/60 s make one second. Does nothing while following the system
    // clock, and ignores NaN and infinities.
    void Advance(double seconds);
    // Back to the system's local time.
    void UseSystemTime();
    bool IsSet() const { return isSet; }

    // The system's local time now, in its current time zone.
    static DateTime SystemNow();

private:
    bool isSet = false;
    std::int64_t serial = 0;
    double fraction = 0;  // in [0, 1): the part of a second Advance has not yet shown
};

}  // namespace engine
