#include "src/ui/TimeFormat.h"

#include <cmath>
#include <cstdio>

namespace Orvane::GameUI {
namespace {

// Rounded the given way, then kept within 0..k_maxShownSeconds before any conversion to an
// integer, which would be undefined for a non-number or an out-of-range value.
int64_t ShownSeconds(double rounded) {
    if (!(rounded > 0.0)) return 0;
    if (rounded >= static_cast<double>(k_maxShownSeconds)) return k_maxShownSeconds;
    return static_cast<int64_t>(rounded);
}

}  // namespace

std::string FormatMinutesSeconds(int64_t wholeSeconds) {
    if (wholeSeconds < 0) wholeSeconds = 0;
    if (wholeSeconds > k_maxShownSeconds) wholeSeconds = k_maxShownSeconds;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(wholeSeconds / 60),
                  static_cast<long long>(wholeSeconds % 60));
    return text;
}

std::string FormatCountdown(double seconds) { return FormatMinutesSeconds(ShownSeconds(std::ceil(seconds))); }

std::string FormatClock(double seconds) { return FormatMinutesSeconds(ShownSeconds(std::floor(seconds))); }

}  // namespace Orvane::GameUI
