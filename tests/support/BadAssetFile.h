#pragma once
// One case of a bad-file table for an asset reader, and the check that the reader refuses it with
// an AssetError naming the file, the JSON path and the fault, in the shared "file: field: fault" form.

#include "engine/assets/AssetError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace testsupport {

struct BadAssetFile {
    const char* label;
    const char* json;
    const char* field;  // "" when the fault is the whole file's
    const char* fault;
};

inline void PrintTo(const BadAssetFile& c, std::ostream* os) { *os << c.label; }

inline void ExpectRefused(const std::function<void()>& load, const std::string& file, const BadAssetFile& c) {
    try {
        load();
        ADD_FAILURE() << "accepted";
    } catch (const engine::AssetError& e) {
        EXPECT_EQ(e.File(), file);
        EXPECT_EQ(e.Field(), c.field) << e.what();
        EXPECT_THAT(e.Fault(), ::testing::HasSubstr(c.fault));
        const std::string prefix = file + ": " + (c.field[0] ? std::string(c.field) + ": " : std::string());
        EXPECT_THAT(e.what(), ::testing::StartsWith(prefix));
    }
}

}  // namespace testsupport
