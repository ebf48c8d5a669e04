#include "models/date_time.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace quillmar {

namespace {

using namespace std::chrono;

// Makes the C library take up a change of the local zone. A new TZ variable is taken up by the
// very next conversion. The system's own zone (TZ unset) is looked up again at most once a
// second: asking costs a few microseconds, and a saved game holds hundreds of times.
void followZoneChanges()
{
    struct Seen
    {
        std::string tz;
        bool tzSet = false;
        steady_clock::time_point checked;
        bool valid = false;
    };
    thread_local Seen seen;
    const char *tz = std::getenv("TZ");
    const auto now = steady_clock::now();
    const bool tzChanged = (tz != nullptr) != seen.tzSet || (tz && seen.tz != tz);
    if (seen.valid && !tzChanged && now - seen.checked < seconds {1})
        return;
#ifdef _WIN32
    _tzset();
#else
    tzset();
#endif
    seen.tzSet = tz != nullptr;
    seen.tz = tz ? tz : "";
    seen.checked = now;
    seen.valid = true;
}

// The broken-down local time of `t`, in the zone in force now. The only place that differs
// between platforms.
bool toLocalCalendar(std::time_t t, std::tm &out)
{
    followZoneChanges();
#ifdef _WIN32
    return localtime_s(&out, &t) == 0;
#else
    return localtime_r(&t, &out) != nullptr;
#endif
}

// Seconds from 1970 of a civil date and time, read as if it were UTC.
std::int64_t civilSeconds(int y, int mo, int d, int h, int mi, int sec)
{
    const sys_days days {
        year {y} / month {static_cast<unsigned>(mo)} / day {static_cast<unsigned>(d)}};
    return days.time_since_epoch().count() * 86400LL + h * 3600LL + mi * 60LL + sec;
}

// The local time's offset from UTC at `t`, in seconds.
std::optional<std::int64_t> offsetAt(std::int64_t t)
{
    std::tm tm {};
    if (!toLocalCalendar(static_cast<std::time_t>(t), tm))
        return std::nullopt;
    return civilSeconds(
               tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec)
        - t;
}

// The instant at which local clocks show `local` (seconds from 1970 of the civil time, as if
// it were UTC). Decided from the offsets alone, so the same text always gives the same
// instant, whatever was read before:
//   - in the hour repeated when clocks go back, the earlier of the two instants;
//   - in the hour skipped when clocks go forward, the instant the clock would have shown had
//     it not jumped (02:30 on that night reads as 03:30 of the new offset).
std::optional<std::int64_t> instantOfLocal(std::int64_t local)
{
    constexpr std::int64_t day = 86400;
    const auto before = offsetAt(local - day);
    const auto after = offsetAt(local + day);
    if (!before || !after)
        return std::nullopt;
    const std::int64_t first = local - std::max(*before, *after);
    const std::int64_t second = local - std::min(*before, *after);
    for (const std::int64_t candidate : {first, second}) {
        const auto offset = offsetAt(candidate);
        if (offset && candidate + *offset == local)
            return candidate;
    }
    // No instant shows this time: it lies in a skipped hour. Read it with the offset in force
    // before the jump.
    return local - *before;
}

void writeDigits(char *out, int value, int count)
{
    for (int i = count - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads exactly `count` digits at `pos`, advancing it.
bool readDigits(std::string_view text, std::size_t &pos, int count, int &value)
{
    if (pos + static_cast<std::size_t>(count) > text.size())
        return false;
    int result = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[pos + static_cast<std::size_t>(i)];
        if (!isDigit(c))
            return false;
        result = result * 10 + (c - '0');
    }
    pos += static_cast<std::size_t>(count);
    value = result;
    return true;
}

} // namespace

DateTime nowLocal()
{
    return time_point_cast<microseconds>(system_clock::now());
}

std::string formatDateTime(DateTime time)
{
    const auto whole = floor<seconds>(time);
    const auto micros = static_cast<int>((time - whole).count()); // 0 to 999999, also before 1970
    const std::int64_t t = whole.time_since_epoch().count();
    const std::int64_t local = t + offsetAt(t).value_or(0);
    const auto days = sys_days {floor<std::chrono::days>(seconds {local})};
    const year_month_day date {days};
    const std::int64_t secondOfDay = local - days.time_since_epoch().count() * 86400LL;
    const int yearValue = static_cast<int>(date.year());
    const int monthValue = static_cast<int>(static_cast<unsigned>(date.month()));
    const int dayValue = static_cast<int>(static_cast<unsigned>(date.day()));
    if (yearValue < 0 || yearValue > 9999) {
        // Far outside any game's lifetime; written the same way, just more slowly.
        char buffer[64];
        int length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03d",
            yearValue, monthValue, dayValue, static_cast<int>(secondOfDay / 3600),
            static_cast<int>(secondOfDay / 60 % 60), static_cast<int>(secondOfDay % 60),
            micros / 1000);
        if (micros % 1000 != 0)
            length += std::snprintf(
                buffer + length, sizeof buffer - std::size_t(length), "%03d", micros % 1000);
        return std::string(buffer, static_cast<std::size_t>(length));
    }
    // YYYY-MM-DDTHH:MM:SS.mmm[uuu]
    char text[] = "0000-00-00T00:00:00.000000";
    writeDigits(text, yearValue, 4);
    writeDigits(text + 5, monthValue, 2);
    writeDigits(text + 8, dayValue, 2);
    writeDigits(text + 11, static_cast<int>(secondOfDay / 3600), 2);
    writeDigits(text + 14, static_cast<int>(secondOfDay / 60 % 60), 2);
    writeDigits(text + 17, static_cast<int>(secondOfDay % 60), 2);
    writeDigits(text + 20, micros, 6);
    return std::string(text, micros % 1000 != 0 ? 26 : 23);
}

std::optional<DateTime> parseDateTime(std::string_view text)
{
    std::size_t pos = 0;
    int yearValue = 0;
    int monthValue = 0;
    int dayValue = 0;
    if (!readDigits(text, pos, 4, yearValue) || pos >= text.size() || text[pos++] != '-'
        || !readDigits(text, pos, 2, monthValue) || pos >= text.size() || text[pos++] != '-'
        || !readDigits(text, pos, 2, dayValue))
        return std::nullopt;
    const year_month_day date {year {yearValue}, month {static_cast<unsigned>(monthValue)},
        day {static_cast<unsigned>(dayValue)}};
    if (!date.ok())
        return std::nullopt;

    int hourValue = 0;
    int minuteValue = 0;
    int secondValue = 0;
    int micros = 0;
    bool hasZone = false;
    int offsetMinutes = 0;
    if (pos < text.size()) {
        const char separator = text[pos++];
        if (separator != 'T' && separator != 't' && separator != ' ')
            return std::nullopt;
        if (!readDigits(text, pos, 2, hourValue) || pos >= text.size() || text[pos++] != ':'
            || !readDigits(text, pos, 2, minuteValue))
            return std::nullopt;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!readDigits(text, pos, 2, secondValue))
                return std::nullopt;
            if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
                ++pos;
                int digits = 0;
                while (pos < text.size() && isDigit(text[pos])) {
                    if (++digits > 6)
                        return std::nullopt;
                    micros = micros * 10 + (text[pos++] - '0');
                }
                if (digits == 0)
                    return std::nullopt;
                for (; digits < 6; ++digits)
                    micros *= 10;
            }
        }
        if (hourValue > 23 || minuteValue > 59 || secondValue > 59)
            return std::nullopt;
        if (pos < text.size()) {
            hasZone = true;
            const char sign = text[pos++];
            if (sign == 'Z' || sign == 'z') {
                offsetMinutes = 0;
            } else if (sign == '+' || sign == '-') {
                int offsetHours = 0;
                int offsetMins = 0;
                if (!readDigits(text, pos, 2, offsetHours))
                    return std::nullopt;
                if (pos < text.size()) {
                    if (text[pos] == ':')
                        ++pos;
                    if (!readDigits(text, pos, 2, offsetMins))
                        return std::nullopt;
                }
                if (offsetHours > 23 || offsetMins > 59)
                    return std::nullopt;
                offsetMinutes = (offsetHours * 60 + offsetMins) * (sign == '-' ? -1 : 1);
            } else {
                return std::nullopt;
            }
            if (pos != text.size())
                return std::nullopt;
        }
    }

    const auto fraction = microseconds {micros};
    if (hasZone) {
        const auto utc = sys_days {date} + hours {hourValue} + minutes {minuteValue}
            + seconds {secondValue} - minutes {offsetMinutes};
        // Only instants whose local time has a four-digit year, as every written time has.
        const std::int64_t t = utc.time_since_epoch().count();
        const auto localDay = sys_days {floor<days>(seconds {t + offsetAt(t).value_or(0)})};
        const int localYear = static_cast<int>(year_month_day {localDay}.year());
        if (localYear < 0 || localYear > 9999)
            return std::nullopt;
        return DateTime {utc.time_since_epoch()} + fraction;
    }
    const auto instant = instantOfLocal(
        civilSeconds(yearValue, monthValue, dayValue, hourValue, minuteValue, secondValue));
    if (!instant)
        return std::nullopt;
    return DateTime {seconds {*instant}} + fraction;
}

} // namespace quillmar
