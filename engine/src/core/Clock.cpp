/*
 * Converts between calendar fields and a count of seconds since 1970-01-01 00:00:00, and keeps a
 * clock that follows either the system or a time set by the game. Date arithmetic goes through the
 * serial count: fields become seconds, the sum is clamped to the supported years, and the result
 * becomes fields again. This carries out-of-range fields such as month 13 into a real date.
 * LocalClock stores whole seconds and a fraction, and Advance moves them only after Set.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

constexpr std::int64_t SecondsPerDay = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date, and back (the well-known
// era-of-400-years method; exact for every year, negative ones included).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // January and February count as the end of the year before, so a leap day is the last day of
    // its year and shifts no month after it.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Months count from March, and the formula gives the days before each: 0 for March, 31 for
    // April, 306 for January.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 1970-01-01 itself the era is 4 and doe is 135080, so 584388 + 135080 - 719468 gives 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters on the final day of an
    // era: for 146096 the sum is 145999, which gives year 399; without it the result would be 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

const std::int64_t MinSerial = DaysFromCivil(DateTime::MinYear, 1, 1) * SecondsPerDay;
const std::int64_t MaxSerial = DaysFromCivil(DateTime::MaxYear, 12, 31) * SecondsPerDay + SecondsPerDay - 1;

// Rounds down where plain division rounds toward zero, so second -1 falls in day -1 and not in day
// 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// Days of the date part, with the month carried into the year first.
std::int64_t DayNumber(const DateTime& t) {
    // Month 13 of 2023 becomes January 2024, and month 0 becomes December of the year before. The
    // day is added as a plain offset, so 31 April lands on 1 May.
    const std::int64_t monthIndex = static_cast<std::int64_t>(t.month) - 1;
    const std::int64_t year = t.year + FloorDiv(monthIndex, 12);
    const int month = static_cast<int>(monthIndex - FloorDiv(monthIndex, 12) * 12) + 1;
    return DaysFromCivil(year, month, 1) + (static_cast<std::int64_t>(t.day) - 1);
}

// The caller must have checked that the text is long enough. On a character that is not a digit,
// out keeps its value.
bool ReadDigits(std::string_view s, std::size_t at, std::size_t count, int& out) {
    int v = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        const char c = s[i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

void WriteDigits(char* at, int count, int value) {
    for (int i = count - 1; i >= 0; --i) {
        at[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

}  // namespace

bool DateTime::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DateTime::DaysInMonth(int y, int m) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

bool DateTime::IsValid() const {
    return year >= MinYear && year <= MaxYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 &&
           second <= 59;
}

std::int64_t DateTime::ToSerialSeconds() const {
    return DayNumber(*this) * SecondsPerDay + static_cast<std::int64_t>(hour) * 3600 +
           static_cast<std::int64_t>(minute) * 60 + second;
}

DateTime DateTime::FromSerialSeconds(std::int64_t s) {
    // Clamping first keeps the year within range for the conversion. A serial of -1 then splits
    // into day -1 and second 86399, which is 1969-12-31 23:59:59.
    s = std::clamp(s, MinSerial, MaxSerial);
    const std::int64_t days = FloorDiv(s, SecondsPerDay);
    const auto secOfDay = static_cast<int>(s - days * SecondsPerDay);
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = secOfDay / 3600;
    t.minute = secOfDay / 60 % 60;
    t.second = secOfDay % 60;
    return t;
}

std::string DateTime::ToText() const {
    const DateTime t = IsValid() ? *this : FromSerialSeconds(ToSerialSeconds());
    std::string out = "0000-00-00 00:00:00";
    WriteDigits(&out[0], 4, t.year);
    WriteDigits(&out[5], 2, t.month);
    WriteDigits(&out[8], 2, t.day);
    WriteDigits(&out[11], 2, t.hour);
    WriteDigits(&out[14], 2, t.minute);
    WriteDigits(&out[17], 2, t.second);
    return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view s) {
    // The length and separators are checked first, so the fixed positions read below all exist.
    if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':')
        return std::nullopt;
    DateTime t;
    if (!ReadDigits(s, 0, 4, t.year) || !ReadDigits(s, 5, 2, t.month) || !ReadDigits(s, 8, 2, t.day) ||
        !ReadDigits(s, 11, 2, t.hour) || !ReadDigits(s, 14, 2, t.minute) || !ReadDigits(s, 17, 2, t.second))
        return std::nullopt;
    // Parsing is strict: 30 February is refused here, not carried into March as the arithmetic
    // would do.
    if (!t.IsValid()) return std::nullopt;
    return t;
}

DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    const double target = std::floor(static_cast<double>(ToSerialSeconds()) + seconds);
    // Clamped while still a double, because casting an infinite or very large value to an integer
    // is undefined. The floor above makes a step of -0.5 land on the previous second.
    const double clamped = std::clamp(target, static_cast<double>(MinSerial), static_cast<double>(MaxSerial));
    return FromSerialSeconds(static_cast<std::int64_t>(clamped));
}

DateTime DateTime::AddDays(int days) const {
    return FromSerialSeconds(ToSerialSeconds() + static_cast<std::int64_t>(days) * SecondsPerDay);
}

DateTime DateTime::Date() const {
    // Carried into a real date before the time is cleared, so that hour 25 counts as the next day.
    DateTime t = FromSerialSeconds(ToSerialSeconds());
    t.hour = t.minute = t.second = 0;
    return t;
}

int DateTime::DayOfWeek() const {
    // 1970-01-01 was a Thursday.
    const std::int64_t days = DayNumber(FromSerialSeconds(ToSerialSeconds()));
    // Sunday is 0, and day 0 gives 4. Adding 7 keeps earlier days from going negative: day -1
    // gives (-1 + 7 + 4) % 7 = 3, a Wednesday.
    return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

double DateTime::SecondsBetween(const DateTime& from, const DateTime& to) {
    return static_cast<double>(to.ToSerialSeconds() - from.ToSerialSeconds());
}

double DateTime::DaysBetween(const DateTime& from, const DateTime& to) {
    return SecondsBetween(from, to) / static_cast<double>(SecondsPerDay);
}

// Counts midnights passed, not elapsed time: from 23:59 to 00:01 the next day is 1, where
// DaysBetween gives about 0.0014.
int DateTime::CalendarDaysBetween(const DateTime& from, const DateTime& to) {
    return static_cast<int>(DayNumber(to.Date()) - DayNumber(from.Date()));
}

LocalClock& LocalClock::Global() {
    static LocalClock clock;
    return clock;
}

DateTime LocalClock::Now() const { return isSet ? DateTime::FromSerialSeconds(serial) : SystemNow(); }

void LocalClock::Set(const DateTime& time) {
    isSet = true;
    // The round trip carries odd fields and clamps the date. The callback runs last, once the new
    // time is in place.
    serial = DateTime::FromSerialSeconds(time.ToSerialSeconds()).ToSerialSeconds();
    fraction = 0;
    if (onSet) onSet(DateTime::FromSerialSeconds(serial));
}

void LocalClock::Advance(double seconds) {
    if (!isSet || !std::isfinite(seconds)) return;
    // The fraction carries over between calls: 0.75 plus a step of 0.5 moves the clock one second
    // and keeps 0.25. A step of -0.25 from 0 moves it back one second and keeps 0.75.
    const double total = fraction + seconds;
    double whole = std::floor(total);
    fraction = total - whole;
    // Sums of frame times like 1/60 land a hair off whole seconds; within a nanosecond of
    // the next second counts as reaching it (this also catches a tiny negative total, whose
    // fraction rounds to exactly 1).
    if (fraction > 1.0 - 1e-9) {
        fraction = 0;
        whole += 1;
    }
    const double next =
        std::clamp(static_cast<double>(serial) + whole, static_cast<double>(MinSerial), static_cast<double>(MaxSerial));
    serial = static_cast<std::int64_t>(next);
}

void LocalClock::UseSystemTime() {
    isSet = false;
    fraction = 0;
}

DateTime LocalClock::SystemNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    DateTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = std::min(local.tm_sec, 59);  // a leap second reads as :59
    return t;
}

}  // namespace engine
