#pragma once
// The interface's times: whole seconds as two-digit minutes and seconds joined by ":", for
// example 01:05; minutes grow past two digits (6000 s is 100:00). A time that is negative or not
// a number reads 00:00, and one beyond k_maxShownSeconds reads that (99999:59), so a label never
// shows garbage whatever its caller passes.

#include <cstdint>
#include <string>

namespace Orvane::GameUI {

inline constexpr int64_t k_maxShownSeconds = 99999 * 60 + 59;

std::string FormatMinutesSeconds(int64_t wholeSeconds);
// The countdown: the seconds rounded up (59.01 s reads 01:00).
std::string FormatCountdown(double seconds);
// The clock: the seconds rounded down (59.99 s reads 00:59).
std::string FormatClock(double seconds);

}  // namespace Orvane::GameUI
