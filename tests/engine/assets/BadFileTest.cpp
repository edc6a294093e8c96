/*
 * Runs a table of broken asset files through the loaders and checks that each load stops with an
 * AssetError carrying the expected file, field and fault. The rows hold deferred loads, so nothing
 * is read until the test body calls them with the AssetTest engine in place. A separate test
 * follows one broken scene along two routes: filled directly, where the error is thrown to the
 * caller, and loaded through the scene manager, where it ends up in the log.
 */
#include "AssetTestTypes.h"

#include "engine/core/Log.h"

#include <gmock/gmock.h>

#include <functional>
#include <ostream>

namespace assets_test {
namespace {

using engine::AssetError;
using engine::Assets;
using ::testing::HasSubstr;

struct BadFile {
    const char* name;
    std::function<void()> load;
    const char* file;   // relative to the fixture asset folder
    const char* field;  // JSON path, empty when the whole file is at fault
    // Matched as a substring of what(), so a row may give just part of the message, as "reference
    // cycle" does for TemplateCycle.
    const char* fault;
};

// GoogleTest finds this through argument-dependent lookup and uses it to print the parameter;
// without it a case would be shown as the raw bytes of the struct.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

// The path is captured by value because the returned callable is stored in the table and runs long
// after this call has ended.
std::function<void()> Record(std::string path) {
    return [path] { Assets::Load<MonsterStats>(path); };
}
std::function<void()> Template(std::string path) {
    return [path] { Assets::LoadTemplate(path); };
}
// FillScene takes no path: the scene's name selects the file, so "bad/Dangling" reads
// scenes/bad/Dangling.json.
std::function<void()> Scene(std::string name) {
    return [name] { Assets::FillScene(engine::SceneManager::CreateScene(name)); };
}

// Built during static initialisation, before any fixture has created an engine, so a row must wrap
// its load in a callable. Indices in field paths count from zero: fields.Waves[1].Dealy is a
// misspelled key in the second wave. The row for a repeated key expects the bare "Health", without
// the "fields." prefix the other record fields carry.
const BadFile k_badFiles[] = {
    {"Malformed", Record("bad/malformed"), "bad/malformed.json", "", "malformed JSON: parse error at line 2"},
    {"NumberOverflow", Record("bad/number_overflow"), "bad/number_overflow.json", "", "malformed JSON: number overflow parsing '1e400'"},
    {"UnknownField", Record("bad/unknown_field"), "bad/unknown_field.json", "fields.Helth", "unknown field (not read by MonsterStats)"},
    {"WrongType", Record("bad/wrong_type"), "bad/wrong_type.json", "fields.Speed", "expected a number, got \"fast\""},
    {"MissingRequired", Record("bad/missing_required"), "bad/missing_required.json", "fields.Health", "missing required field"},
    {"UnknownRecordType", Record("bad/unknown_record_type"), "bad/unknown_record_type.json", "type", "unknown record type \"Dragon\""},
    {"EnumName", Record("bad/bad_enum"), "bad/bad_enum.json", "fields.Home", "expected one of Cave, Surface, got \"Moon\""},
    {"OutOfRange", Record("bad/out_of_range"), "bad/out_of_range.json", "fields.Health", "3000000000 is out of range"},
    {"Fraction", Record("bad/fraction"), "bad/fraction.json", "fields.Health", "expected an integer, got 2.5"},
    {"NestedUnknown", Record("bad/nested_unknown"), "bad/nested_unknown.json", "fields.Waves[1].Dealy", "unknown field"},
    {"DanglingAsset", Record("bad/dangling_asset"), "bad/dangling_asset.json", "fields.Next", "cannot load \"@data/stats/nothing\""},
    {"RecordCycle", Record("bad/record_cycle_a"), "bad/record_cycle_a.json", "fields.Next",
     "reference cycle: bad/record_cycle_a -> bad/record_cycle_b -> bad/record_cycle_a"},
    {"DuplicateKey", Record("bad/duplicate_key"), "bad/duplicate_key.json", "Health", "given more than once"},
    {"TopLevelTypo", Record("bad/top_level_typo"), "bad/top_level_typo.json", "feilds", "unknown field"},
    {"MissingFile", Record("data/stats/nothing"), "data/stats/nothing.json", "", "file not found"},
    {"WrongKind", Record("templates/muzzle"), "templates/muzzle.json", "kind", "expected a record file, got \"template\""},
    {"WrongRecordType", [] { Assets::Load<OtherRecord>("data/stats/zombie"); }, "data/stats/zombie.json", "type",
     "expected a record of type OtherRecord, got one of type MonsterStats"},
    {"UnknownComponent", Template("bad/template_unknown_component"), "bad/template_unknown_component.json", "components[1].type",
     "unknown component type \"Nope\""},
    {"ComponentFieldType", Template("bad/template_wrong_type"), "bad/template_wrong_type.json", "components[0].fields.Speed",
     "expected a number, got \"fast\""},
    {"UnknownLayer", Template("bad/template_unknown_layer"), "bad/template_unknown_layer.json", "children[0].layer",
     "unknown layer \"Lava\""},
    {"DanglingObject", Template("bad/template_dangling_object"), "bad/template_dangling_object.json", "components[0].fields.Target",
     "no object \"Barel\" in this template"},
    {"DanglingComponent", Template("bad/template_dangling_component"), "bad/template_dangling_component.json",
     "components[0].fields.Partner", "no Probe component on \"Child\""},
    {"UnknownObjectKey", Template("bad/template_unknown_key"), "bad/template_unknown_key.json", "children[0].positon", "unknown field"},
    {"TemplateCycle", Template("bad/template_cycle"), "bad/template_cycle.json", "children[0].template", "reference cycle"},
    {"ShortPosition", Template("bad/template_position"), "bad/template_position.json", "position",
     "expected [x, y] or [x, y, z], got an array of 1"},
    {"ReferencedRecordType", Template("bad/template_record_type"), "bad/template_record_type.json", "components[0].fields.Stats",
     "\"@data/other/thing\" is a record of type OtherRecord, expected MonsterStats"},
    {"SlashInName", Template("bad/template_slash_name"), "bad/template_slash_name.json", "children[0].name", "must not contain '/'"},
    {"SceneDanglingObject", Scene("bad/Dangling"), "scenes/bad/Dangling.json", "objects[2].components[0].fields.Target",
     "no object \"Nowhere\" in this scene"},
    {"MissingScene", Scene("Nowhere"), "scenes/Nowhere.json", "", "file not found"},
};

// AssetTest derives from plain ::testing::Test, so the parameter support has to be mixed in
// through WithParamInterface.
class BadFileTest : public AssetTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFileTest, StopsWithOneErrorNamingTheFileAndField) {
    const BadFile& bad = GetParam();
    const std::string file = FixtureDir() + "/" + bad.file;
    // A second attempt fails the same way: a failed load leaves nothing in the cache.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        try {
            bad.load();
            // Reached only when the load returns normally. An exception of another type isn't
            // caught below and fails the test as well.
            ADD_FAILURE() << "no AssetError";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.File(), file);
            EXPECT_EQ(e.Field(), bad.field);
            // For UnknownField this looks for the file path followed by ": fields.Helth: ". For
            // Malformed the field is empty, field[0] is the terminating zero, and the expected
            // text ends after the path and its colon.
            EXPECT_THAT(e.what(), HasSubstr(file + ": " + (bad.field[0] ? std::string(bad.field) + ": " : std::string())));
            EXPECT_THAT(e.what(), HasSubstr(bad.fault));
        }
    }
    // Covers both attempts: the broken templates and scenes may contain probes, but a failed load
    // must not run OnCreated on them.
    EXPECT_EQ(Probe::CreatedCount, 0);
}

// The row names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Assets, BadFileTest, ::testing::ValuesIn(k_badFiles),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST_F(AssetTest, FailedSceneLoadLeavesNoObjectsBehind) {
    engine::LogCapture log;
    engine::Scene& scene = engine::SceneManager::CreateScene("bad/Dangling");
    EXPECT_THROW(Assets::FillScene(scene), AssetError);
    // The step gives anything the failed fill might have left in the scene the chance to come to
    // life, so the two checks after it would notice.
    m_engine.Step();
    EXPECT_TRUE(scene.RootObjects().empty());
    EXPECT_EQ(Probe::CreatedCount, 0);

    // Through the scene manager the error is logged with its file and field, and the game goes on.
    engine::SceneManager::LoadScene("bad/Dangling");
    // LoadScene only requests the load and a step carries it out; the second step shows that the
    // engine still runs after the failure.
    m_engine.Step();
    m_engine.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "scenes/bad/Dangling.json: objects[2].components[0].fields.Target"));
    EXPECT_EQ(Probe::CreatedCount, 0);
    // The scene of this name doesn't have to be listed. If it is, it must be empty.
    for (engine::Scene* loaded : engine::SceneManager::LoadedScenes()) {
        if (loaded->Name() == "bad/Dangling") {
            EXPECT_TRUE(loaded->RootObjects().empty());
        }
    }
}

}  // namespace
}  // namespace assets_test
