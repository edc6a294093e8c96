/*
 * Asks the display for its rate on each frame rather than once, so a switch to a faster mode
 * raises the target without a restart.
 */
#include "src/core/FPSManager.h"

#include "engine/core/Time.h"
#include "engine/services/Display.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Orvane {

int FPSManager::DisplayFrameRate() {
    const engine::RefreshRate rate = engine::Display::CurrentRefreshRate();
    // The display refuses a zero denominator; the guard keeps the division sound regardless.
    if (rate.denominator == 0) return 0;
    const uint32_t whole = rate.numerator / rate.denominator;
    // Clamps before the cast, since a uint32_t quotient may exceed what an int holds; 60000 / 1001
    // gives 59.
    return static_cast<int>(std::min<uint32_t>(whole, static_cast<uint32_t>(std::numeric_limits<int>::max())));
}

void FPSManager::OnFirstFrame() { engine::Time::SetVSyncCount(0); }

void FPSManager::OnFrame() {
    const int displayRate = DisplayFrameRate();
    if (engine::Time::TargetFrameRate() < displayRate) engine::Time::SetTargetFrameRate(displayRate);
}

}  // namespace Orvane
