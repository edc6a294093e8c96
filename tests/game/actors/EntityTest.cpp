/*
 * Checks what a hit does to an Entity: the life it costs, the number and effect shown, the flash,
 * the death, and the release of its life events on destruction. Hits arrive through Hit(), which
 * selects one of two TakeDamage() overloads, or through TakeElementalDamage(). The outcome is read
 * from the fixture's m_damages and m_effects, the walker's life and material, and the TestEntity
 * counters. The walker starts with 100 life, which the expected figures build on. A last group
 * loads faulty templates and examines the error text.
 */
#include "game/actors/ActorFixture.h"

#include "src/defences/AbstractTower.h"

#include "engine/assets/AssetError.h"

#include <ostream>
#include <string>

namespace actortest {
namespace {

using Orvane::Construction::Tower::AbstractTower;
using Orvane::Entity::Entity;

// Which public entry a hit comes through.
enum class Entry { Instigator, Tower };

// Serves both the printed parameter and the test name suffix, so it must return plain letters.
std::string ToString(Entry entry) { return entry == Entry::Instigator ? "Instigator" : "Tower"; }

void PrintTo(Entry entry, std::ostream* os) { *os << ToString(entry); }

// A bare nullptr would fit both pointer overloads and not compile; the casts choose one. Both
// entries are called without a source, so they have to work with a null instigator or tower.
void Hit(Entity& entity, Entry entry, float damage) {
    if (entry == Entry::Instigator) {
        entity.TakeDamage(damage, static_cast<Entity*>(nullptr), {1.0f, 0.0f}, 0.5f, nullptr);
    } else {
        entity.TakeDamage(damage, static_cast<AbstractTower*>(nullptr), {1.0f, 0.0f}, 0.5f, nullptr);
    }
}

class FrozenHit : public ActorTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(FrozenHit, DoublesAndShowsIceButBurnTicksStay) {
    TestEntity& walker = Spawn("walker");
    // The flag doubles the direct hit from 10 to 20 and marks it as Ice. The fire damage stays at
    // 10, which leaves 100 - 20 - 10 = 70 life.
    walker.SetFrozenDoubleDamages(true);

    Hit(walker, GetParam(), 10.0f);
    walker.TakeElementalDamage(10.0f, Element::Fire);

    // Fatal, because the lines below index both entries.
    ASSERT_EQ(m_damages.size(), 2u);
    EXPECT_EQ(m_damages[0].damage, 20.0f);
    EXPECT_EQ(m_damages[0].element, Element::Ice);
    EXPECT_EQ(m_damages[1].damage, 10.0f);
    EXPECT_EQ(m_damages[1].element, Element::Fire);
    EXPECT_EQ(walker.Damageable()->Life(), 70.0f);
    EXPECT_EQ(m_effects, std::vector<std::string>{"fire"});  // an ice hit plays no effect
}

INSTANTIATE_TEST_SUITE_P(Entries, FrozenHit, ::testing::Values(Entry::Instigator, Entry::Tower),
                         [](const ::testing::TestParamInfo<Entry>& info) { return ToString(info.param); });

TEST_F(ActorTest, UnfrozenHitIsPlainAndShownAboveTheActor) {
    TestEntity& walker = Spawn("walker", {3.0f, 4.0f});
    Hit(walker, Entry::Tower, 10.0f);
    ASSERT_EQ(m_damages.size(), 1u);
    EXPECT_EQ(m_damages[0].damage, 10.0f);
    EXPECT_FALSE(m_damages[0].element.has_value());
    // The number appears one unit above the actor: (3, 4) gives (3, 5).
    EXPECT_EQ(m_damages[0].position, (engine::Vector2{3.0f, 5.0f}));
    EXPECT_EQ(m_effects, std::vector<std::string>{"hit"});
}

TEST_F(ActorTest, HitOfZeroShowsAZeroAndChangesNothing) {
    TestEntity& walker = Spawn("walker");
    int updates = 0;
    // The returned subscription is kept in a variable for the length of the test, and the handler
    // counts into a local of this function.
    auto sub = walker.Damageable()->LifeUpdated.Subscribe([&](float) { ++updates; });
    // Cleared just before the hit, so the sound check below sees only what the hit itself played.
    engine::Audio::Recorder()->ClearPlayed();

    Hit(walker, Entry::Instigator, 0.0f);

    ASSERT_EQ(m_damages.size(), 1u);
    EXPECT_EQ(m_damages[0].damage, 0.0f);
    EXPECT_EQ(m_effects, std::vector<std::string>{"hit"});
    // A zero hit still reports its number and the plain effect, but it raises no life event, plays
    // no sound and does not set the flash.
    EXPECT_EQ(walker.Damageable()->Life(), 100.0f);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(SoundsPlayed().empty());
    EXPECT_EQ(walker.MaterialInteraction()->Material()->GetFloat("_isHit"), 0.0f);
}

// An empty element stands for a plain hit. An empty effects list means that the element plays
// none, as with Ice and Rock.
struct ElementCase {
    std::optional<Orvane::Upgrade::UpgradeElement> element;
    std::vector<std::string> effects;
};

std::string ElementName(const ElementCase& c) {
    return c.element ? std::string(engine::EnumNameOf(*c.element)) : std::string("NoElement");
}

void PrintTo(const ElementCase& c, std::ostream* os) { *os << ElementName(c); }

class ElementEffect : public ActorTest, public ::testing::WithParamInterface<ElementCase> {};

TEST_P(ElementEffect, PicksTheHitEffect) {
    TestEntity& walker = Spawn("walker");
    // TakeElementalDamage() needs an element, so the case without one goes through the ordinary
    // hit. The reported number must carry the same element, or none.
    if (GetParam().element) {
        walker.TakeElementalDamage(5.0f, *GetParam().element);
    } else {
        Hit(walker, Entry::Instigator, 5.0f);
    }
    EXPECT_EQ(m_effects, GetParam().effects);
    ASSERT_EQ(m_damages.size(), 1u);
    EXPECT_EQ(m_damages[0].element, GetParam().element);
}

using E = Orvane::Upgrade::UpgradeElement;
INSTANTIATE_TEST_SUITE_P(Elements, ElementEffect,
                         ::testing::Values(ElementCase{std::nullopt, {"hit"}}, ElementCase{E::Fire, {"fire"}},
                                           ElementCase{E::Electricity, {"electricity"}}, ElementCase{E::Ice, {}},
                                           ElementCase{E::Rock, {}}),
                         [](const ::testing::TestParamInfo<ElementCase>& info) { return ElementName(info.param); });

TEST_F(ActorTest, LifeEventsReachTheActor) {
    TestEntity& walker = Spawn("walker");
    engine::Material* material = walker.MaterialInteraction()->Material();

    Hit(walker, Entry::Instigator, 40.0f);
    EXPECT_EQ(material->GetFloat("_isHit"), 1.0f);
    walker.Damageable()->Heal(10.0f);
    EXPECT_EQ(walker.Heals, 1);
    // The flash has to run out before the killing hit. Otherwise the later check for 0 could not
    // tell a new flash from the old one.
    Step(2);
    EXPECT_EQ(material->GetFloat("_isHit"), 0.0f);

    Hit(walker, Entry::Instigator, 500.0f);
    // Life was 100 - 40 + 10 = 70, so the hit of 500 kills. This further hit adds a third number
    // but no second death.
    Hit(walker, Entry::Instigator, 10.0f);
    EXPECT_EQ(walker.Deaths, 1);
    EXPECT_EQ(material->GetFloat("_isHit"), 0.0f);  // a killing hit does not flash
    EXPECT_EQ(m_damages.size(), 3u);                // the dead still show their numbers
}

TEST_F(ActorTest, DestroyedEntityStopsListeningToItsLife) {
    TestEntity& walker = Spawn("walker");
    auto& life = *walker.Damageable();
    // One handler before destruction gives the zeros below their meaning.
    EXPECT_EQ(life.LifeReachedZero.HandlerCount(), 1u);
    walker.Destroy();
    Step();
    EXPECT_EQ(life.LifeReachedZero.HandlerCount(), 0u);
    EXPECT_EQ(life.HealAction.HandlerCount(), 0u);
    EXPECT_EQ(life.DamageTaken.HandlerCount(), 0u);
    life.TakeDamage(500.0f, false);  // nobody left to call
    EXPECT_EQ(life.Life(), 0.0f);
}

// The template's name and a fragment of the message its fault should produce.
struct BadTemplate {
    const char* name;
    const char* fault;
};

void PrintTo(const BadTemplate& c, std::ostream* os) { *os << c.name; }

class BrokenActorTemplate : public ActorTest, public ::testing::WithParamInterface<BadTemplate> {};

TEST_P(BrokenActorTemplate, IsReportedWhenLoaded) {
    // A try block instead of EXPECT_THROW, because the text matters: it has to name both the
    // template and the fault. FAIL() covers a template that loads without complaint.
    try {
        engine::Assets::LoadTemplate(std::string("templates/actors/") + GetParam().name);
        FAIL() << "loaded";
    } catch (const engine::AssetError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(GetParam().name), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().fault), std::string::npos) << message;
    }
}

// "controller_first" shows that the order of the listed components matters: the Entity has to come
// before the part that needs it.
INSTANTIATE_TEST_SUITE_P(
    Templates, BrokenActorTemplate,
    ::testing::Values(BadTemplate{"no_controller", "m_controller: missing editor reference"},
                      BadTemplate{"null_sprite", "m_spriteRenderer: editor reference must not be null"},
                      BadTemplate{"controller_first", "needs an Entity listed before it"},
                      BadTemplate{"life_zero", "Life: must be above 0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace actortest
