#pragma once
// Readable names for the cases of parameterised tests, so that test listings and failures show
// which case ran rather than an index. gtest allows only letters, digits and underscores.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace testsupport {

// Each run of characters gtest refuses becomes one underscore, none at either end ("--frames ten"
// gives "frames_ten"); nothing left at all gives "Empty".
inline std::string TestName(std::string_view text) {
    std::string name;
    bool gap = false;
    for (const char c : text) {
        if (c != '_' && std::isalnum(static_cast<unsigned char>(c)) == 0) {
            gap = !name.empty();
            continue;
        }
        if (gap) name += '_';
        gap = false;
        name += c;
    }
    return name.empty() ? "Empty" : name;
}

// A number as a name: "3", "Minus5", "0_25", "1e_09", "NaN", "Inf", "MinusInf".
inline std::string NumberName(double value) {
    if (std::isnan(value)) return "NaN";
    const std::string sign = std::signbit(value) && value != 0.0 ? "Minus" : "";
    if (std::isinf(value)) return sign + "Inf";
    // Whole numbers in full; others to a float's precision, as most cases are floats.
    const double magnitude = std::fabs(value);
    char text[64];
    if (magnitude < 1e15 && magnitude == std::floor(magnitude)) std::snprintf(text, sizeof text, "%.0f", magnitude);
    else std::snprintf(text, sizeof text, "%.6g", magnitude);
    return sign + TestName(text);
}

// The generator for case structs that carry their own name, in a `name` or a `label` field.
struct CaseName {
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        if constexpr (requires { info.param.name; }) return TestName(info.param.name);
        else return TestName(info.param.label);
    }
};

// The generator for text parameters.
struct TextParamName {
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return TestName(info.param);
    }
};

// The generator for plain numbers, each after a word that says what it is ("Size15"), so that no
// name reads like a case index.
struct NumberParamName {
    const char* prefix;

    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return prefix + NumberName(static_cast<double>(info.param));
    }
};

}  // namespace testsupport
