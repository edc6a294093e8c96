/*
 * Serves the screen's size, safe area and refresh rate from one State, owned by the live
 * DisplayModule. Its constructor publishes that State through g_display and the static calls reach
 * it there, so they work only while the module lives. A refused size or rate leaves the State as
 * it was.
 */
#include "engine/services/Display.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

struct DisplayModule::State {
    int width = Display::k_defaultWidth;
    int height = Display::k_defaultHeight;
    Rect safeArea{0.0f, 0.0f, static_cast<float>(Display::k_defaultWidth), static_cast<float>(Display::k_defaultHeight)};
    RefreshRate rate;
};

namespace {

DisplayModule::State* g_display = nullptr;

DisplayModule::State& Current(const char* who) {
    if (!g_display) throw std::logic_error(fmt::format("engine::Display::{}: the engine has no display module", who));
    return *g_display;
}

Rect WholeScreen(const DisplayModule::State& s) { return {0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)}; }

}  // namespace

DisplayModule::DisplayModule(Vector2Int size) {
    // Thrown before g_display changes, and no destructor runs for a constructor that threw, so the
    // first module stays current.
    if (g_display) throw std::logic_error("engine::DisplayModule: only one display module may exist at a time");
    m_state = std::make_unique<State>();
    g_display = m_state.get();
    // Goes through g_display, so it must follow the assignment. A refused size such as 0x600
    // leaves the default 1280x720.
    Display::SetSize(size.x, size.y);
}

DisplayModule::~DisplayModule() { g_display = nullptr; }

int Display::Width() { return Current("Width").width; }
int Display::Height() { return Current("Height").height; }
Rect Display::SafeArea() { return Current("SafeArea").safeArea; }
RefreshRate Display::CurrentRefreshRate() { return Current("CurrentRefreshRate").rate; }

bool Display::SetSize(int width, int height) {
    DisplayModule::State& s = Current("SetSize");
    if (width < 1 || height < 1) {
        Log::Warning("display size {}x{} ignored; keeping {}x{}", width, height, s.width, s.height);
        return false;
    }
    s.width = width;
    s.height = height;
    // The old safe area may reach outside the new size.
    s.safeArea = WholeScreen(s);
    return true;
}

void Display::SetSafeArea(Rect area) {
    DisplayModule::State& s = Current("SetSafeArea");
    const auto w = static_cast<float>(s.width);
    const auto h = static_cast<float>(s.height);
    // Checked first because std::clamp lets a NaN through.
    if (!std::isfinite(area.x) || !std::isfinite(area.y) || !std::isfinite(area.width) || !std::isfinite(area.height)) {
        Log::Warning("safe area with a non-finite value ignored; using the whole screen");
        s.safeArea = WholeScreen(s);
        return;
    }
    const float minX = std::clamp(area.x, 0.0f, w);
    const float minY = std::clamp(area.y, 0.0f, h);
    // The far edge is taken from the unclipped x: on a 1280 wide screen, x -10 with width 100 ends
    // at 90 and gives {0, 90} for x and width. Using minX as the lower bound keeps the width from
    // going negative.
    const float maxX = std::clamp(area.x + std::max(area.width, 0.0f), minX, w);
    const float maxY = std::clamp(area.y + std::max(area.height, 0.0f), minY, h);
    s.safeArea = {minX, minY, maxX - minX, maxY - minY};
}

bool Display::SetRefreshRate(RefreshRate rate) {
    DisplayModule::State& s = Current("SetRefreshRate");
    if (rate.numerator == 0 || rate.denominator == 0) {
        Log::Warning("display refresh rate {}/{} ignored; keeping {}/{}", rate.numerator, rate.denominator,
                     s.rate.numerator, s.rate.denominator);
        return false;
    }
    s.rate = rate;
    return true;
}

}  // namespace engine
