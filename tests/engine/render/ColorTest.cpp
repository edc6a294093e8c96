// Colour conversions between RGB and HSV: primaries and their mixes, greys, the hue wrapping round,
// clamped inputs, the alpha carried along, and round trips.

#include "engine/render/Color.h"
#include "support/ParamNames.h"

#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <ostream>
#include <string>

namespace {

using engine::Color;
using engine::ColorHSV;

// Sixths have no exact float form, so hues and channels are compared within this absolute
// tolerance. Alpha is only carried along, which is why most checks on it are exact.
constexpr float k_eps = 1e-5f;

// One colour in both notations. Hue is a fraction of a full turn, so neighbouring primaries and
// mixes lie 1/6 apart.
struct HsvCase {
    const char* name;
    Color rgb;
    ColorHSV hsv;
};

std::ostream& operator<<(std::ostream& os, const HsvCase& c) { return os << c.name; }

class RgbHsvTable : public ::testing::TestWithParam<HsvCase> {};

// Each direction starts from the table and not from the other's result, so two errors that cancel
// out cannot pass.
TEST_P(RgbHsvTable, ConvertsBothWays) {
    const HsvCase& c = GetParam();
    const ColorHSV hsv = Color::RGBToHSV(c.rgb);
    EXPECT_NEAR(hsv.h, c.hsv.h, k_eps);
    EXPECT_NEAR(hsv.s, c.hsv.s, k_eps);
    EXPECT_NEAR(hsv.v, c.hsv.v, k_eps);
    EXPECT_EQ(hsv.a, c.rgb.a);
    // Where blue exceeds green under a red maximum, the plain formula goes negative: rose gives (0
    // - 0.25) / 6, about -0.042, and has to come out as 0.958.
    EXPECT_GE(hsv.h, 0.0f);
    EXPECT_LT(hsv.h, 1.0f);

    const Color rgb = Color::HSVToRGB(c.hsv);
    EXPECT_NEAR(rgb.r, c.rgb.r, k_eps);
    EXPECT_NEAR(rgb.g, c.rgb.g, k_eps);
    EXPECT_NEAR(rgb.b, c.rgb.b, k_eps);
    EXPECT_EQ(rgb.a, c.hsv.a);
}

// Dark teal traced: the largest channel is green at 0.4 and the smallest 0.1, a spread of 0.3.
// Saturation is 0.3 / 0.4 = 0.75, and hue is (2 + 0.2 / 0.3) / 6, about 0.444. Greys have no hue
// or saturation and are expected to report 0 for both. Over-bright red keeps its value of 2 in
// both directions, so value has no upper clamp.
INSTANTIATE_TEST_SUITE_P(
    Colors, RgbHsvTable,
    ::testing::Values(HsvCase{"red", {1, 0, 0, 1}, {0.0f, 1, 1, 1}},
                      HsvCase{"yellow", {1, 1, 0, 1}, {1.0f / 6, 1, 1, 1}},
                      HsvCase{"green", {0, 1, 0, 1}, {2.0f / 6, 1, 1, 1}},
                      HsvCase{"cyan", {0, 1, 1, 1}, {3.0f / 6, 1, 1, 1}},
                      HsvCase{"blue", {0, 0, 1, 1}, {4.0f / 6, 1, 1, 1}},
                      HsvCase{"magenta", {1, 0, 1, 1}, {5.0f / 6, 1, 1, 1}},
                      HsvCase{"rose, just short of red again", {1, 0, 0.25f, 1}, {1.0f - 0.25f / 6, 1, 1, 1}},
                      HsvCase{"orange, half transparent", {1, 0.5f, 0, 0.5f}, {1.0f / 12, 1, 1, 0.5f}},
                      HsvCase{"dark teal", {0.1f, 0.4f, 0.3f, 1}, {(2.0f + (0.3f - 0.1f) / 0.3f) / 6, 0.75f, 0.4f, 1}},
                      HsvCase{"black", {0, 0, 0, 1}, {0, 0, 0, 1}},
                      HsvCase{"mid grey", {0.5f, 0.5f, 0.5f, 0.25f}, {0, 0, 0.5f, 0.25f}},
                      HsvCase{"white", {1, 1, 1, 0}, {0, 0, 1, 0}},
                      HsvCase{"over-bright red", {2, 0, 0, 1}, {0, 1, 2, 1}}),
    [](const ::testing::TestParamInfo<HsvCase>& info) {
        std::string name;
        // GoogleTest rejects test names with spaces or commas, so "dark teal" becomes "dark_teal".
        // The cast is needed because std::isalnum is undefined for negative char values.
        for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

struct WrapCase {
    float hue;
    float same;  // the hue in [0, 1) that it stands for
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << "hue " << c.hue; }

class HueWrap : public ::testing::TestWithParam<WrapCase> {};

// Both sides go through the same conversion, so only the wrapping is tested here. Saturation and
// value stay well above 0, since a grey would look the same at every hue.
TEST_P(HueWrap, AHueOutsideTheCircleGoesRound) {
    const WrapCase c = GetParam();
    const Color got = Color::HSVToRGB(c.hue, 0.8f, 0.9f, 0.3f);
    const Color want = Color::HSVToRGB(c.same, 0.8f, 0.9f, 0.3f);
    EXPECT_NEAR(got.r, want.r, k_eps);
    EXPECT_NEAR(got.g, want.g, k_eps);
    EXPECT_NEAR(got.b, want.b, k_eps);
    EXPECT_EQ(got.a, 0.3f);
}

// Adding 1 to -1e-9 rounds to exactly 1.0f, which is outside [0, 1), so a wrap that merely adds a
// turn is not enough. NaN and infinity have no place on the circle and are expected to act as hue
// 0.
INSTANTIATE_TEST_SUITE_P(Hues, HueWrap,
                         ::testing::Values(WrapCase{1.0f, 0.0f}, WrapCase{1.25f, 0.25f}, WrapCase{-0.25f, 0.75f},
                                           WrapCase{-1.0f, 0.0f}, WrapCase{3.5f, 0.5f}, WrapCase{-1e-9f, 0.0f},
                                           WrapCase{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                                           WrapCase{std::numeric_limits<float>::infinity(), 0.0f}),
                         [](const ::testing::TestParamInfo<WrapCase>& info) { return "Hue" + testsupport::NumberName(info.param.hue); });

TEST(ColorHsv, SaturationAndValueAreKeptInRange) {
    const Color over = Color::HSVToRGB(0.0f, 1.5f, 1.0f);  // saturation read as 1
    EXPECT_NEAR(over.r, 1.0f, k_eps);
    EXPECT_NEAR(over.g, 0.0f, k_eps);
    EXPECT_NEAR(over.b, 0.0f, k_eps);
    const Color negative = Color::HSVToRGB(0.5f, -1.0f, -2.0f);  // a grey of value 0
    EXPECT_EQ(negative, Color(0, 0, 0, 1));
    // An ordinary clamp by comparisons can let NaN through; here it must count as saturation 0,
    // which leaves a grey of the given value.
    const Color nan = Color::HSVToRGB(0.5f, std::numeric_limits<float>::quiet_NaN(), 0.5f);
    EXPECT_EQ(nan, Color(0.5f, 0.5f, 0.5f, 1));
}

TEST(ColorHsv, RoundTripsKeepEveryColourOnAGrid) {
    for (int r = 0; r <= 8; ++r)
        for (int g = 0; g <= 8; ++g)
            for (int b = 0; b <= 8; ++b) {
                // Eighths and sixteenths are exact in a float, so the input adds no rounding of
                // its own. Alpha varies with r and g to show that it follows its colour.
                const Color c{r / 8.0f, g / 8.0f, b / 8.0f, (r + g) / 16.0f};
                const Color back = Color::HSVToRGB(Color::RGBToHSV(c));
                ASSERT_NEAR(back.r, c.r, k_eps) << r << "," << g << "," << b;
                ASSERT_NEAR(back.g, c.g, k_eps) << r << "," << g << "," << b;
                ASSERT_NEAR(back.b, c.b, k_eps) << r << "," << g << "," << b;
                ASSERT_EQ(back.a, c.a);
            }
    for (int h = 0; h < 36; ++h) {
        // Saturation and value are non-zero because a grey or black would lose its hue on the way
        // through RGB. Hue 0 must come back near 0, not near 1.
        const ColorHSV hsv{h / 36.0f, 0.6f, 0.7f, 1.0f};
        const ColorHSV back = Color::RGBToHSV(Color::HSVToRGB(hsv));
        ASSERT_NEAR(back.h, hsv.h, k_eps) << h;
        ASSERT_NEAR(back.s, hsv.s, k_eps) << h;
        ASSERT_NEAR(back.v, hsv.v, k_eps) << h;
    }
}

}  // namespace
