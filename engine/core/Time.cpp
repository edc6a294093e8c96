/*
 * Static access to the running engine's Clock: each getter and setter looks it up through C,
 * passing its own name for the error raised when no engine exists. No time state is kept here.
 */
#include "engine/core/Time.h"

#include "engine/core/internal/CoreState.h"
#include "engine/core/Log.h"

#include <cmath>

namespace engine {

namespace {
Clock& C(const char* who) { return CoreState::Get(who).clock; }
}  // namespace

float Time::DeltaTime() { return C("Time::DeltaTime").scaledDelta; }
float Time::UnscaledDeltaTime() { return C("Time::UnscaledDeltaTime").unscaledDelta; }
float Time::TimeScale() { return C("Time::TimeScale").timeScale; }

void Time::SetTimeScale(float scale) {
    Clock& clock = C("Time::SetTimeScale");
    // Written as a negated comparison so that NaN, which fails every ordering test, is caught
    // along with negative values: -2 and NaN both become 0, while 0 itself passes.
    if (!(scale >= 0.0f) || std::isinf(scale)) {
        Log::Warning("Time::SetTimeScale: {} is not a time scale; using 0", scale);
        scale = 0.0f;
    }
    // Read from the next frame on: this frame's DeltaTime stays what it was for everyone.
    clock.timeScale = scale;
}

double Time::ElapsedTime() { return C("Time::ElapsedTime").elapsed; }
double Time::UnscaledElapsedTime() { return C("Time::UnscaledElapsedTime").unscaledElapsed; }

double Time::TimeSinceLevelLoad() {
    const Clock& clock = C("Time::TimeSinceLevelLoad");
    // With elapsed at 12.5 and the load at 10.0 this gives 2.5, and it stands still while the time
    // scale is 0.
    return clock.elapsed - clock.levelLoadStart;
}

int64_t Time::FrameCount() { return C("Time::FrameCount").frame.load(); }

int Time::TargetFrameRate() { return C("Time::TargetFrameRate").targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { C("Time::SetTargetFrameRate").targetFrameRate = fps; }
int Time::VSyncCount() { return C("Time::VSyncCount").vSyncCount; }
void Time::SetVSyncCount(int count) { C("Time::SetVSyncCount").vSyncCount = count; }

}  // namespace engine
