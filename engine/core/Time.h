#pragma once
// Frame time. Scaled time stops at time scale 0 (frame and late callbacks still run, with a zero
// scaled frame time); unscaled time does not. The frame time is capped at MaximumDeltaTime so that
// a long stall does not teleport the game.

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

    static float DeltaTime();          // scaled frame time
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static double ElapsedTime();       // scaled clock since start
    static double UnscaledElapsedTime();
    static double TimeSinceLevelLoad(); // scaled, since the last single-scene load
    static int64_t FrameCount();

    // Display settings read by the frame-rate manager; the window backend honours them.
    static int TargetFrameRate();      // -1: platform default (the window loop does not wait)
    static void SetTargetFrameRate(int fps);
    static int VSyncCount();
    static void SetVSyncCount(int count);
};

}  // namespace engine
