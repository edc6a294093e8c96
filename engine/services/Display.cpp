#include "engine/services/Display.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct DisplayState {
    int width = Display::k_defaultWidth;
    int height = Display::k_defaultHeight;
    Rect safeArea{0.0f, 0.0f, static_cast<float>(Display::k_defaultWidth), static_cast<float>(Display::k_defaultHeight)};
    RefreshRate rate;
};

DisplayState g_state;

Rect WholeScreen() { return {0.0f, 0.0f, static_cast<float>(g_state.width), static_cast<float>(g_state.height)}; }

}  // namespace

int Display::Width() { return g_state.width; }
int Display::Height() { return g_state.height; }
Rect Display::SafeArea() { return g_state.safeArea; }
RefreshRate Display::CurrentRefreshRate() { return g_state.rate; }

bool Display::SetSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Warning("display size {}x{} ignored; keeping {}x{}", width, height, g_state.width, g_state.height);
        return false;
    }
    g_state.width = width;
    g_state.height = height;
    g_state.safeArea = WholeScreen();
    return true;
}

void Display::SetSafeArea(Rect area) {
    const auto w = static_cast<float>(g_state.width);
    const auto h = static_cast<float>(g_state.height);
    if (!std::isfinite(area.x) || !std::isfinite(area.y) || !std::isfinite(area.width) || !std::isfinite(area.height)) {
        Log::Warning("safe area with a non-finite value ignored; using the whole screen");
        g_state.safeArea = WholeScreen();
        return;
    }
    const float minX = std::clamp(area.x, 0.0f, w);
    const float minY = std::clamp(area.y, 0.0f, h);
    const float maxX = std::clamp(area.x + std::max(area.width, 0.0f), minX, w);
    const float maxY = std::clamp(area.y + std::max(area.height, 0.0f), minY, h);
    g_state.safeArea = {minX, minY, maxX - minX, maxY - minY};
}

bool Display::SetRefreshRate(RefreshRate rate) {
    if (rate.numerator == 0 || rate.denominator == 0) {
        Log::Warning("display refresh rate {}/{} ignored; keeping {}/{}", rate.numerator, rate.denominator,
                     g_state.rate.numerator, g_state.rate.denominator);
        return false;
    }
    g_state.rate = rate;
    return true;
}

void Display::Reset() { g_state = DisplayState{}; }

}  // namespace engine
