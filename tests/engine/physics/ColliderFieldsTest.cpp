/*
 * Writes small JSON templates to a temporary folder, loads them through Assets and checks the
 * colliders that come out. The fixture prepares the folder, and Instantiate turns a component type
 * and a JSON text for its fields into an object in the test scene. Good fields must show up in the
 * getters and in world queries, while bad ones must throw an AssetError and leave the world empty.
 */
#include "PhysicsFixture.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

using engine::Vector2;

// Editor-set collider fields, read through an object template.
class ColliderFields : public orvane_test::PhysicsFixture {
protected:
    ColliderFields() {
        std::filesystem::create_directories(m_dir / "config");
        std::filesystem::create_directories(m_dir / "templates");
        // A leftover folder with the same test name and process id may already hold this file;
        // without the overwrite option copy_file would throw.
        std::filesystem::copy_file(std::filesystem::path(ORVANE_TEST_FIXTURES) / "assets/config/layers.json",
                                   m_dir / "config/layers.json", std::filesystem::copy_options::overwrite_existing);
        engine::Assets::SetFolder(m_dir.string());
    }
    ~ColliderFields() override { std::filesystem::remove_all(m_dir); }

    // Each call overwrites the same body.json, so the cache has to be emptied first or a second
    // call could get the earlier template. The output stream is a temporary that closes at the end
    // of its statement, so the text is on disk before LoadTemplate reads it.
    engine::SceneObject& Instantiate(const std::string& type, const std::string& fields) {
        engine::Assets::SetFolder(m_dir.string());  // empties the template cache
        std::ofstream(m_dir / "templates/body.json") << R"({"kind": "template", "name": "Body", "components": [{"type": ")"
                                                      << type << R"(", "fields": )" << fields << "}]}";
        return engine::Assets::LoadTemplate("templates/body")->Instantiate(m_scene);
    }

    // One folder per test and process: CTest may run the tests of this file side by side, and
    // another build tree's tests may run the same test at the same time.
    std::filesystem::path m_dir = std::filesystem::temp_directory_path() /
                                  (std::string("orvane-physics-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                   "-" + std::to_string(::getpid()));
};

TEST_F(ColliderFields, ShapeFieldsAreReadBeforeTheColliderJoinsTheWorld) {
    auto& box = *Instantiate("BoxCollider2D", R"({"size": [2, 0.5], "offset": [1, 0], "isTrigger": true})")
                     .GetComponent<engine::BoxCollider2D>();
    EXPECT_EQ(box.Size(), Vector2(2.0f, 0.5f));
    EXPECT_EQ(box.Offset(), Vector2(1.0f, 0.0f));
    EXPECT_TRUE(box.IsTrigger());
    // Size 2 x 0.5 with offset (1, 0) covers x 0 to 2 and y -0.25 to 0.25. The probe lies near the
    // far corner, so both fields must have reached the world.
    EXPECT_EQ(engine::Physics2D::OverlapPoint({1.9f, 0.2f}), &box);

    auto& circle = *Instantiate("CircleCollider2D", R"({"radius": 3})").GetComponent<engine::CircleCollider2D>();
    EXPECT_EQ(circle.Radius(), 3.0f);
    EXPECT_FALSE(circle.IsTrigger());
}

TEST_F(ColliderFields, BadFieldsNameTheFileAndTheField) {
    // Pairs the fields' JSON with a text the error message must contain. The last row has a key
    // the collider does not know, which must fail instead of being ignored.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"size": [-1, 1]})", "size"},
        {R"({"size": [1]})", "size"},
        {R"({"isTrigger": 1})", "isTrigger"},
        {R"({"sise": [1, 1]})", "sise"},
    };
    for (const auto& [fields, field] : cases) {
        try {
            Instantiate("BoxCollider2D", fields);
            ADD_FAILURE() << "loaded " << fields;
        } catch (const engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(field), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("body.json"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Instantiate("CircleCollider2D", R"({"radius": -0.5})"), engine::AssetError);
    EXPECT_EQ(engine::Physics2D::ColliderCount(), 0u);  // a failed load leaves nothing behind
}

}  // namespace
