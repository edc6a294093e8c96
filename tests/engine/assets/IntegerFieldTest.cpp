// Integer fields of every width take exactly the values their type holds: one beyond either end
// (given as an integer, as a float without fraction, or beyond 64 bits) is an error naming the file
// and the field, never a value wrapped or saturated into range.

#include "engine/assets/AssetError.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/LoadState.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteSheet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The uint8_t underlying type sets the range for an index given as a number, which is why the
// table below expects 256 to be refused.
enum class Slot : uint8_t { First, Second };

// Holds a member for each integer width under test, and a vector and a list to show that the range
// check also reaches their elements.
struct Widths {
    int8_t Tiny = 0;
    uint8_t Byte = 0;
    uint16_t Word = 0;
    int Number = 0;
    uint32_t Unsigned = 0;
    int64_t Wide = 0;
    size_t Size = 0;
    Slot Index = Slot::First;
    engine::Vector2Int Cell;
    std::vector<int> Numbers;

    // Uses Read throughout, not ReadRequired, so a test may give a single key and leave the other
    // members at zero.
    void LoadFields(const engine::FieldReader& f) {
        f.Read("Tiny", Tiny);
        f.Read("Byte", Byte);
        f.Read("Word", Word);
        f.Read("Number", Number);
        f.Read("Unsigned", Unsigned);
        f.Read("Wide", Wide);
        f.Read("Size", Size);
        f.Read("Index", Index);
        f.Read("Cell", Cell);
        f.Read("Numbers", Numbers);
    }
};

// Parses the text as the content of a record's "fields" object and runs it through the field
// reader without touching the disk. Errors from the reader pass through to the caller.
Widths Read(const std::string& text) {
    const auto json = nlohmann::ordered_json::parse(text);
    engine::detail::LoadState state;
    // Only a label here: no file of this name is opened, but AssetError::File() must return it.
    state.file = "widths.json";
    Widths widths;
    // The "fields" argument becomes the start of the reported path, so a fault in Tiny is named
    // fields.Tiny.
    state.ReadFields(&json, "fields", "Widths", [&widths](const engine::FieldReader& r) { widths.LoadFields(r); });
    return widths;
}

struct OutOfRange {
    const char* name;
    const char* fields;
    const char* field;
};

class IntegerOutOfRange : public ::testing::TestWithParam<OutOfRange> {};

TEST_P(IntegerOutOfRange, IsRefusedNamingTheFileAndField) {
    try {
        Read(GetParam().fields);
        ADD_FAILURE() << "accepted";
    } catch (const engine::AssetError& e) {
        EXPECT_EQ(e.File(), "widths.json");
        EXPECT_EQ(e.Field(), GetParam().field);
        EXPECT_THAT(e.Fault(), ::testing::HasSubstr("out of range"));
    }
}

// Most rows lie one step outside their type: int8_t holds -128 to 127, so -129 and 128 are
// refused. 2147483648.0 has no fraction, so it must fail for its range and not for being a float.
// 9223372036854775808 is 2^63, which still fits an unsigned 64-bit number; converted to int64_t
// before the check, it would turn negative. 1e19 is past that end too, but arrives as a float.
INSTANTIATE_TEST_SUITE_P(
    EveryWidth, IntegerOutOfRange,
    ::testing::Values(OutOfRange{"Int8Below", R"({"Tiny": -129})", "fields.Tiny"},
                      OutOfRange{"Int8Above", R"({"Tiny": 128})", "fields.Tiny"},
                      OutOfRange{"Uint8Negative", R"({"Byte": -1})", "fields.Byte"},
                      OutOfRange{"Uint8Above", R"({"Byte": 256})", "fields.Byte"},
                      OutOfRange{"Uint16Above", R"({"Word": 65536})", "fields.Word"},
                      OutOfRange{"IntBelow", R"({"Number": -2147483649})", "fields.Number"},
                      OutOfRange{"IntAbove", R"({"Number": 2147483648})", "fields.Number"},
                      OutOfRange{"IntAboveAsFloat", R"({"Number": 2147483648.0})", "fields.Number"},
                      OutOfRange{"Uint32Negative", R"({"Unsigned": -1})", "fields.Unsigned"},
                      OutOfRange{"Uint32Above", R"({"Unsigned": 4294967296})", "fields.Unsigned"},
                      OutOfRange{"Int64Above", R"({"Wide": 9223372036854775808})", "fields.Wide"},
                      OutOfRange{"Int64AboveAsFloat", R"({"Wide": 1e19})", "fields.Wide"},
                      OutOfRange{"SizeNegative", R"({"Size": -1})", "fields.Size"},
                      OutOfRange{"EnumIndexAbove", R"({"Index": 256})", "fields.Index"},
                      OutOfRange{"CellBelow", R"({"Cell": [0, -2147483649]})", "fields.Cell[1]"},
                      OutOfRange{"ListItemAbove", R"({"Numbers": [1, 2147483648]})", "fields.Numbers[1]"}),
    [](const ::testing::TestParamInfo<OutOfRange>& info) { return std::string(info.param.name); });

// Counterpart of the table above: the values sit exactly on an end of their type, so a check that
// is off by one would refuse them. Size and Index are the exceptions: 3.0 shows that a float
// without a fraction is accepted as an integer, and 1 shows that an enum can be given by its
// number.
TEST(IntegerFields, TakeEveryValueOfTheirTypeUpToBothEnds) {
    const Widths w = Read(R"({"Tiny": -128, "Byte": 255, "Word": 65535, "Number": -2147483648, "Unsigned": 4294967295,
                             "Wide": 9223372036854775807, "Size": 3.0, "Index": 1, "Cell": [2147483647, -2147483648],
                             "Numbers": [2147483647]})");
    EXPECT_EQ(w.Tiny, -128);
    EXPECT_EQ(w.Byte, 255);
    EXPECT_EQ(w.Word, 65535);
    // The literal 2147483648 doesn't fit in an int, so writing -2147483648 would negate a value of
    // a wider type. This form stays an int throughout.
    EXPECT_EQ(w.Number, -2147483647 - 1);
    EXPECT_EQ(w.Unsigned, 4294967295u);
    EXPECT_EQ(w.Wide, INT64_MAX);
    EXPECT_EQ(w.Size, 3u);
    EXPECT_EQ(w.Index, Slot::Second);
    EXPECT_EQ(w.Cell, (engine::Vector2Int{2147483647, -2147483647 - 1}));
    EXPECT_EQ(w.Numbers, std::vector<int>{2147483647});
}

// The corner of a sprite beyond the int range is refused as read, before any bounds check.
TEST(IntegerFields, SpriteRectBeyondTheIntRangeIsRefusedNamingTheSheetAndField) {
    const auto json = nlohmann::ordered_json::parse(R"({"kind": "spritesheet", "texture": "t.png", "width": 64, "height": 64,
        "sprites": [{"name": "a", "rect": [-2147483649, 0, 8, 8]}]})");
    try {
        engine::SpriteSheet::Parse(json, "sheet.json");
        ADD_FAILURE() << "accepted";
    } catch (const engine::AssetError& e) {
        EXPECT_EQ(e.File(), "sheet.json");
        EXPECT_EQ(e.Field(), "sprites[0].rect[0]");
        // Wrapped to 32 bits, -2147483649 would become 2147483647. Finding the original number in
        // the fault shows that the check saw the value as the file gives it.
        EXPECT_THAT(e.Fault(), ::testing::HasSubstr("-2147483649 is out of range"));
    }
}

}  // namespace
