#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quillmar {

// A moment in time with microsecond resolution. Two values are equal when they name the same
// instant.
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

// The current time of the system clock, truncated to microseconds.
DateTime nowLocal();

// Local time, in the zone in force at the moment of the call, written without a zone:
// "YYYY-MM-DDTHH:MM:SS.mmm", followed by three more digits of
// microseconds only when the microseconds within the millisecond are not zero.
std::string formatDateTime(DateTime time);

// Reads the text written by formatDateTime and the usual ISO 8601 variants of it:
//   - "YYYY-MM-DD" followed by 'T', 't' or a space and "HH:MM" or "HH:MM:SS";
//   - 0 to 6 fraction digits after the seconds (a point or a comma);
//   - an optional zone: "Z" (UTC) or "+hh:mm", "-hh:mm", "+hhmm", "+hh" (offset from UTC).
// Text without a zone is local time. A date alone ("YYYY-MM-DD") is midnight local time.
// Local text inside the hour that is repeated when clocks go back names two instants: the
// earlier one is taken, every time. Local text inside the hour skipped when clocks go forward
// is read with the offset in force before the jump (02:30 of that night is 03:30 after it).
// Both directions use the zone in force at the moment of the call.
// Out-of-range fields (month 13, hour 24, minute 60, day 31 in a 30-day month, ...), any
// trailing text, and a zone that moves the local time out of the years 0000 to 9999 give
// std::nullopt.
std::optional<DateTime> parseDateTime(std::string_view text);

} // namespace quillmar
