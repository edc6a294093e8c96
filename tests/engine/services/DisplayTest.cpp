/*
 * Checks the screen size, safe area and refresh rate that Display reports under a headless engine.
 * Display is used through static calls, so the fixture creates a new engine for each test and the
 * tests start from the defaults. Sizes and rates that are refused return false, log a warning and
 * leave the old values in place.
 */
#include "engine/app/EngineSetup.h"
#include "engine/core/Log.h"
#include "engine/services/Display.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <ostream>
#include <string>

namespace engine {
namespace {

class DisplayTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine> m_engine = CreateEngine(HeadlessOptions());
};

TEST_F(DisplayTest, DefaultsAreADesktopWindowAt60Hz) {
    EXPECT_EQ(Display::Width(), 1280);
    EXPECT_EQ(Display::Height(), 720);
    const Rect area = Display::SafeArea();
    EXPECT_EQ(area.x, 0.0f);
    EXPECT_EQ(area.y, 0.0f);
    EXPECT_EQ(area.width, 1280.0f);
    EXPECT_EQ(area.height, 720.0f);
    EXPECT_EQ(Display::CurrentRefreshRate(), (RefreshRate{60, 1}));
}

TEST_F(DisplayTest, NtscRateIsExactAndWholeHertzDropTheFraction) {
    ASSERT_TRUE(Display::SetRefreshRate({60000, 1001}));
    const RefreshRate rate = Display::CurrentRefreshRate();
    // 60000 / 1001 is about 59.94, and unsigned division drops the fraction to give 59.
    EXPECT_EQ(rate.numerator / rate.denominator, 59u);
    EXPECT_NEAR(rate.Hz(), 59.94, 1e-3);
}

TEST_F(DisplayTest, ValuesThatLayoutWouldDivideByAreRefused) {
    LogCapture log;
    EXPECT_FALSE(Display::SetSize(0, 720));
    EXPECT_FALSE(Display::SetSize(800, -1));
    EXPECT_FALSE(Display::SetRefreshRate({120, 0}));
    EXPECT_FALSE(Display::SetRefreshRate({0, 1}));
    EXPECT_EQ(Display::Width(), 1280);
    EXPECT_EQ(Display::Height(), 720);
    EXPECT_EQ(Display::CurrentRefreshRate(), (RefreshRate{60, 1}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 4u);
}

struct SafeAreaCase {
    const char* name;
    Rect given;
    Rect expected;
};

void PrintTo(const SafeAreaCase& c, std::ostream* os) { *os << c.name; }

// Reuses the engine from DisplayTest, which is not parameterised itself, so its plain TEST_F tests
// stay possible.
class DisplaySafeAreaTest : public DisplayTest, public ::testing::WithParamInterface<SafeAreaCase> {};

TEST_P(DisplaySafeAreaTest, IsClippedToTheScreen) {
    // The size has to be set first, because a new size resets the safe area.
    ASSERT_TRUE(Display::SetSize(1080, 2400));
    LogCapture log;
    Display::SetSafeArea(GetParam().given);
    const Rect got = Display::SafeArea();
    const Rect want = GetParam().expected;
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.height, want.height);
}

constexpr float k_nan = std::numeric_limits<float>::quiet_NaN();

// Clipping works on edges, not on the size alone. For PastTheEdges, x runs from -10 to 1190 and is
// cut to 0 to 1080; y runs from 50 to 2450 and is cut at 2400, which leaves a height of 2350. A
// negative size collapses to zero in place, and a NaN makes the whole screen safe.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplaySafeAreaTest,
    ::testing::Values(SafeAreaCase{"Notch", {0, 0, 1080, 2300}, {0, 0, 1080, 2300}},
                      SafeAreaCase{"PastTheEdges", {-10, 50, 1200, 2400}, {0, 50, 1080, 2350}},
                      SafeAreaCase{"NegativeSize", {100, 100, -5, -5}, {100, 100, 0, 0}},
                      SafeAreaCase{"NotANumber", {k_nan, 0, 10, 10}, {0, 0, 1080, 2400}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplayTest, NewSizeMakesTheWholeScreenSafeAgain) {
    Display::SetSafeArea({0, 0, 1280, 650});
    ASSERT_TRUE(Display::SetSize(2400, 1080));
    EXPECT_EQ(Display::SafeArea().width, 2400.0f);
    EXPECT_EQ(Display::SafeArea().height, 1080.0f);
}

}  // namespace
}  // namespace engine
