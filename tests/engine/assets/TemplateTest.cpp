/*
 * Checks that a template yields correct live objects and that the template itself stays inert. The
 * first test instantiates the turret through four overloads and compares parent, placement and the
 * references its probes saw in OnCreated. The second reads a component straight from the
 * template's prototype and confirms that neither this nor an engine step creates anything in the
 * scene.
 */
#include "AssetTestTypes.h"

#include <cmath>
#include <functional>

namespace assets_test {
namespace {

using engine::Assets;
using engine::ObjectTemplate;
using engine::Scene;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// std::remainder brings the difference into -180 to 180, so angles on either side of the wrap
// count as close: 359.9 and 0 differ by about 0.1, not 359.9.
float AngleDifference(float a, float b) { return std::fabs(std::remainder(a - b, 360.0f)); }

struct InstantiateCase {
    const char* name;
    // Takes template, scene and parent in all cases so the four overloads fit one signature; each
    // lambda uses only the arguments its overload needs.
    std::function<SceneObject&(const ObjectTemplate&, Scene&, SceneObject& parent)> instantiate;
    bool underParent;
    Vector2 worldPosition;
    float worldRotation;
};

TEST_F(AssetTest, TemplateInstantiatesInEachOfTheFourWays) {
    const auto turret = Assets::LoadTemplate("templates/turret");
    SceneObject& parent = m_scene->CreateObject("Parent");
    parent.GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    parent.GetTransform().SetLocalRotation(90.0f);

    // For the second case, turning (1, 2) by 90 degrees gives (-2, 1), and adding (10, 0) gives
    // (8, 1); the angles add up to 30 + 90 = 120. The two world-position cases expect a rotation
    // of 0, so neither the template's 30 degrees nor the parent's 90 may show.
    const std::vector<InstantiateCase> cases = {
        {"top level at its own placement", [](const ObjectTemplate& t, Scene& s, SceneObject&) -> SceneObject& { return t.Instantiate(s); },
         false, {1.0f, 2.0f}, 30.0f},
        // The template's local (1, 2) under a parent at (10, 0) turned by 90 degrees.
        {"child keeping its local placement", [](const ObjectTemplate& t, Scene&, SceneObject& p) -> SceneObject& { return t.Instantiate(p); },
         true, {8.0f, 1.0f}, 120.0f},
        {"child at a world position", [](const ObjectTemplate& t, Scene&, SceneObject& p) -> SceneObject& { return t.Instantiate(p, Vector3{5.0f, -5.0f}); },
         true, {5.0f, -5.0f}, 0.0f},
        {"top level at a world position", [](const ObjectTemplate& t, Scene&, SceneObject&) -> SceneObject& { return t.Instantiate(Vector3{-4.0f, 6.0f}); },
         false, {-4.0f, 6.0f}, 0.0f},
    };
    for (const InstantiateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter is shared and earlier instances stay in the scene, so it restarts for each
        // case to count only the probes of this one.
        Probe::CreatedCount = 0;
        SceneObject& root = c.instantiate(*turret, *m_scene, parent);

        EXPECT_EQ(root.Parent(), c.underParent ? &parent : nullptr);
        EXPECT_EQ(root.GetScene(), m_scene);
        EXPECT_FALSE(root.IsDormant());
        EXPECT_EQ(root.Name(), "Turret");
        EXPECT_EQ(root.Tag(), "Tower");
        EXPECT_EQ(root.Layer(), engine::Layers::NameToLayer("Walls"));
        EXPECT_EQ(root.GetTransform().LocalScale(), Vector3(2.0f, 2.0f, 1.0f));
        const Vector3 world = root.GetTransform().Position();
        EXPECT_NEAR(world.x, c.worldPosition.x, 1e-4f);
        EXPECT_NEAR(world.y, c.worldPosition.y, 1e-4f);
        EXPECT_LT(AngleDifference(root.GetTransform().Rotation(), c.worldRotation), 1e-3f);

        // OnCreated of every probe (root, barrel, nested muzzle) saw its fields and references.
        EXPECT_EQ(Probe::CreatedCount, 3);
        const Probe* probe = root.GetComponent<Probe>();
        ASSERT_NE(probe, nullptr);
        EXPECT_FLOAT_EQ(probe->SpeedAtCreation, 4.5f);
        ASSERT_NE(root.FindChild("Tip"), nullptr);
        EXPECT_EQ(probe->TargetAtCreation, root.FindChild("Tip"));
        EXPECT_EQ(probe->PartnerAtCreation, root.FindChild("Barrel")->GetComponent<Probe>());
        // Rules out that the two sides compared above are equal only because both are null.
        EXPECT_NE(probe->PartnerAtCreation, nullptr);

        // A nested template keeps its own references and takes the placement its entry gives.
        SceneObject* muzzle = root.FindChild("Muzzle");
        ASSERT_NE(muzzle, nullptr);
        EXPECT_EQ(muzzle->Parent(), &root);
        EXPECT_EQ(muzzle->GetTransform().LocalPosition(), Vector3(0.0f, 3.0f, 0.0f));
        ASSERT_NE(muzzle->FindChild("Flash"), nullptr);
        EXPECT_FALSE(muzzle->FindChild("Flash")->ActiveSelf());
        EXPECT_EQ(muzzle->GetComponent<Probe>()->TargetAtCreation, muzzle->FindChild("Flash"));
    }
}

TEST_F(AssetTest, PrototypeComponentReadsWithoutInstantiating) {
    const auto turret = Assets::LoadTemplate("templates/turret");
    // A plain pointer into the template's prototype, so turret is held for as long as probe is
    // used.
    const Probe* probe = turret->GetPrototypeComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_FLOAT_EQ(probe->Speed, 4.5f);
    EXPECT_EQ(probe->Count, 7);  // absent from the file: the C++ default stays
    EXPECT_EQ(probe->Stats, Assets::Load<MonsterStats>("data/stats/bat"));
    // Within the prototype, references lead to the prototype's own objects, just as an instance's
    // references lead to its own children.
    EXPECT_EQ(probe->Target.Get(), turret->Prototype().FindChild("Tip"));
    EXPECT_EQ(turret->GetPrototypeComponent<Marker>(), nullptr);
    EXPECT_EQ(probe->TypeName(), "Probe");

    // A step would run OnCreated on anything that had become part of the scene, so the checks
    // after it show that the prototype stays out of it.
    m_engine.Step();
    EXPECT_FALSE(probe->Created);
    EXPECT_EQ(Probe::CreatedCount, 0);
    EXPECT_TRUE(m_scene->RootObjects().empty());
    EXPECT_EQ(Assets::LoadTemplate("templates/turret"), turret);
}

}  // namespace
}  // namespace assets_test
