// Damage numbers: the label of an amount (also for amounts no caller should pass), the colour of an
// element with the shipped and an odd colour table, the rise and fade stepped frame by frame with
// a pause in it, the return to the pool and the reuse, and the refused duration.

#include "game/support/LevelFixture.h"

#include "src/core/PoolComponent.h"
#include "src/core/PoolSystem.h"
#include "src/core/ScenePoolManager.h"
#include "src/ui/DamageText.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/TextLabel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <optional>
#include <string>

namespace gametest {
namespace {

using Orvane::GameUI::DamageText::DamageText;
using Orvane::GameUI::DamageText::FormatDamages;
using Orvane::Upgrade::UpgradeElement;

// Checks how an amount of damage becomes a label, then follows whole numbers through spawning,
// rising, fading and storage. The format cases call FormatDamages alone and need no level. The
// shipped tests build the level's pools in SetUp, take numbers with SpawnDamages and move time on
// with Step, a quarter of a second each. The template tests skip the pool manager and drive a
// PoolSystem directly: they take an element, call SetDamages on it and see how it returns. In
// both, a number that comes back from its pool must keep nothing of its last use.
struct FormatCase {
    const char* name;
    float damages;
    const char* label;
};

// The suite below has no name generator, so gtest numbers its cases, and this name is what tells
// them apart in a failure.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class DamageFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DamageFormat, OneRoundedDecimalAtMostAndNeverMinusZero) {
    // The labels are compared as whole strings, so a stray sign, zero or exponent fails the case.
    EXPECT_EQ(FormatDamages(GetParam().damages), GetParam().label);
}

constexpr float k_inf = std::numeric_limits<float>::infinity();

// The label is rounded to one decimal, then a zero decimal is dropped: 12.96 gives 13.0 and so
// "13". 0.35f is stored slightly below 0.35, so rounding the stored value would give 0.3, while
// "0.4" follows the number as written. 1.25 is stored exactly and tells rounding away from zero
// from rounding to even, which gives 1.2. -0.01 rounds to a zero that must lose its sign. The
// largest float needs all its 39 digits, which a short fixed buffer would not hold.
INSTANTIATE_TEST_SUITE_P(
    Amounts, DamageFormat,
    ::testing::Values(
        FormatCase{"zero", 0.0f, "0"}, FormatCase{"minus zero", -0.0f, "0"}, FormatCase{"a twentyfifth", 0.04f, "0"},
        FormatCase{"a twentieth rounds up", 0.05f, "0.1"}, FormatCase{"one", 1.0f, "1"},
        FormatCase{"a quarter past rounds away from zero", 1.25f, "1.3"}, FormatCase{"a half", 12.5f, "12.5"},
        FormatCase{"rounds up to a whole", 12.96f, "13"}, FormatCase{"2.26", 2.26f, "2.3"},
        FormatCase{"no trailing zero", 2.04f, "2"}, FormatCase{"as written, not as stored", 0.35f, "0.4"},
        FormatCase{"carries into a new digit", 99.95f, "100"}, FormatCase{"thirty", 30.0f, "30"},
        FormatCase{"a tiny negative", -0.01f, "0"}, FormatCase{"a negative", -2.26f, "-2.3"},
        FormatCase{"a billion", 1e9f, "1000000000"}, FormatCase{"large with a decimal", 123456.7f, "123456.7"},
        FormatCase{"the largest float", std::numeric_limits<float>::max(), "340282346638528859811704183484516925440"},
        FormatCase{"the smallest float", std::numeric_limits<float>::denorm_min(), "0"},
        FormatCase{"not a number", std::numeric_limits<float>::quiet_NaN(), "0"}, FormatCase{"infinity", k_inf, "∞"},
        FormatCase{"minus infinity", -k_inf, "-∞"}));

TEST(DamageFormatLocale, TheSeparatorIsAPointWhateverTheLocale) {
    // A null locale only asks for the current one. The answer is copied into a string because a
    // later setlocale call may overwrite the returned text.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // French is tried only when German is missing. A failed call leaves the locale as it was, so
    // the skip has nothing to restore.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma";
    // Not an ASSERT: a failure here must still reach the next line, because the locale belongs to
    // the whole process and would leak into later tests.
    EXPECT_EQ(FormatDamages(2.26f), "2.3");
    std::setlocale(LC_ALL, previous.c_str());
}

// The shipped number, taken from the level's pools.
class ShippedDamageText : public LevelTest {
protected:
    ShippedDamageText() : LevelTest(GameAssets()) {}
    // The base comes first, then a scene, then the pools. A failed ASSERT in SetUp makes gtest
    // skip the test body, so the tests use m_pools without checking it.
    void SetUp() override {
        LevelTest::SetUp();
        engine::SceneManager::CreateScene("DamageText");
        m_pools = engine::Assets::LoadTemplate("templates/level/pools")->Instantiate().GetComponent<Orvane::Pool::ScenePoolManager>();
        ASSERT_NE(m_pools, nullptr);
        Step();  // a first frame, so that the frame time the rise starts with is the fixture's
        // A number counts a frame's time already when it is placed, as the rise test shows, so
        // this value has to be right before the first spawn.
        ASSERT_FLOAT_EQ(engine::Time::DeltaTime(), static_cast<float>(k_frameTime));
    }
    static engine::TextLabel& Label(engine::SceneObject* number) { return *number->GetComponent<engine::TextLabel>(); }
    // Counts the numbers of the pool both in use and stored, which is how the tests tell reuse
    // from a newly made one.
    size_t PoolSize() const {
        return m_pools->GetPool(engine::Assets::LoadTemplate("templates/pool/damage_text")).CountAll();
    }
    // Set in SetUp and not owned here: the component belongs to the instantiated object.
    Orvane::Pool::ScenePoolManager* m_pools = nullptr;
};

struct ColourCase {
    const char* name;
    // Empty for a plain hit, which is not the same as any of the elements.
    std::optional<UpgradeElement> element;
    engine::Color colour;
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

class ShippedDamageColour : public ShippedDamageText, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ShippedDamageColour, EachElementHasItsColourAndAPlainHitIsWhite) {
    // The label and colour are read before any frame runs, so the alpha is still the full 1 of the
    // table below.
    engine::SceneObject* number = m_pools->SpawnDamages({0.0f, 0.0f}, 12.5f, GetParam().element);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(Label(number).Text(), "12.5");
    EXPECT_EQ(Label(number).GetColor(), GetParam().colour);
    // A right colour is not enough: a lookup that logs an error on the way fails here.
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

INSTANTIATE_TEST_SUITE_P(Elements, ShippedDamageColour,
                         ::testing::Values(ColourCase{"none", std::nullopt, engine::Color::White()},
                                           ColourCase{"fire", UpgradeElement::Fire, {1.0f, 0.45f, 0.1f, 1.0f}},
                                           ColourCase{"ice", UpgradeElement::Ice, {0.45f, 0.8f, 1.0f, 1.0f}},
                                           ColourCase{"electricity", UpgradeElement::Electricity, {1.0f, 0.93f, 0.25f, 1.0f}},
                                           ColourCase{"rock", UpgradeElement::Rock, {0.72f, 0.56f, 0.4f, 1.0f}}));

TEST_F(ShippedDamageText, RisesAndFadesLinearlyFreezesInAPauseThenGoesBackToItsPool) {
    engine::SceneObject* number = m_pools->SpawnDamages({3.0f, -2.0f}, 7.0f, UpgradeElement::Fire);
    ASSERT_NE(number, nullptr);
    // Taken from the object after spawning, so the rise is measured from where the number really
    // stands and not from the point passed in.
    const engine::Vector3 start = number->GetTransform().Position();
    const auto* text = number->GetComponent<DamageText>();
    // Both values must be 1, because the helper below uses the same t for the height gained and
    // for the alpha lost.
    ASSERT_FLOAT_EQ(text->Duration(), 1.0f);
    ASSERT_FLOAT_EQ(text->Distance(), 1.0f);

    // Each row is what a frame shows: t grows by the frame time over the duration of 1 second.
    const auto expectAt = [&](float t, const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(number->ActiveSelf());
        const engine::Vector3 at = number->GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, start.x);
        EXPECT_NEAR(at.y, start.y + t, 1e-5f);
        EXPECT_FLOAT_EQ(at.z, start.z);
        const engine::Color colour = Label(number).GetColor();
        // The alpha is set to 1 for this comparison, so the hue is checked apart from the fade,
        // which the next line measures.
        EXPECT_EQ((engine::Color{colour.r, colour.g, colour.b, 1.0f}), (engine::Color{1.0f, 0.45f, 0.1f, 1.0f}));
        EXPECT_NEAR(colour.a, 1.0f - t, 1e-5f);
        EXPECT_EQ(Label(number).Text(), "7");
    };
    // No frame has run yet: the number shows t = 0, and its time already moves on to 0.25 for the
    // first frame to show.
    expectAt(0.0f, "as placed");
    Step();
    expectAt(0.25f, "frame 1");
    Step();
    expectAt(0.5f, "frame 2");

    // A frame adds its time after showing, so the first paused frame still shows the time of the
    // frame before; from then on the number stays put at its alpha.
    engine::Time::SetTimeScale(0.0f);
    Step();
    expectAt(0.75f, "first paused frame");
    // Five more frames in the pause: a number running on real time would have finished by now.
    Step(5);
    expectAt(0.75f, "paused");
    engine::Time::SetTimeScale(1.0f);
    // This frame still shows 0.75 and only then adds 0.25, which brings the time to the full
    // second. The next frame finds it finished and stores the number.
    Step();
    expectAt(0.75f, "first frame after the pause");
    Step();
    EXPECT_FALSE(number->ActiveSelf());
    EXPECT_TRUE(number->GetComponent<Orvane::Pool::PoolComponent>()->IsStored());

    // The next hit reuses it: an empty white label first, so a plain hit is white again, and one
    // rise from its new place.
    engine::SceneObject* again = m_pools->SpawnDamages({-5.0f, 8.0f}, 0.04f, std::nullopt);
    // The same address shows that the stored number was taken again. It was fire orange and fully
    // faded, so the white label below has to have been reset.
    ASSERT_EQ(again, number);
    EXPECT_EQ(Label(again).Text(), "0");
    EXPECT_EQ(Label(again).GetColor(), engine::Color::White());
    const engine::Vector3 restart = again->GetTransform().Position();
    Step();
    // One frame gives a quarter of the way from the new place, so neither the old height nor the
    // old time was carried over.
    EXPECT_NEAR(again->GetTransform().Position().y, restart.y + 0.25f, 1e-5f);
    EXPECT_EQ(PoolSize(), 1u);
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST_F(ShippedDamageText, ANumberReturnedEarlyStartsAfreshWhenTakenAgain) {
    engine::SceneObject* number = m_pools->SpawnDamages({0.0f, 0.0f}, 5.0f, UpgradeElement::Ice);
    ASSERT_NE(number, nullptr);
    Step(2);
    // Returns the number by hand in the middle of its rise, with half of its second already shown.
    number->GetComponent<Orvane::Pool::PoolComponent>()->Deactivate();
    engine::SceneObject* again = m_pools->SpawnDamages({10.0f, 10.0f}, 5.0f, std::nullopt);
    ASSERT_EQ(again, number);
    const engine::Vector3 restart = again->GetTransform().Position();
    EXPECT_EQ(Label(again).GetColor(), engine::Color::White());
    // A rise that went on from where it was cut off would be over within these three frames. A
    // fresh one is at 0.75 and still visible, with an alpha of 0.25.
    Step(3);
    ASSERT_TRUE(again->ActiveSelf());
    EXPECT_NEAR(again->GetTransform().Position().y, restart.y + 0.75f, 1e-5f);
    EXPECT_NEAR(Label(again).GetColor().a, 0.25f, 1e-5f);
    Step();
    EXPECT_FALSE(again->ActiveSelf());
}

// No frame runs between the hits, so the first number is still in use and the pool has to supply a
// second. Sharing one would overwrite the label "1" with "2".
TEST_F(ShippedDamageText, TwoHitsInARowTakeTwoNumbers) {
    engine::SceneObject* first = m_pools->SpawnDamages({0.0f, 0.0f}, 1.0f, std::nullopt);
    engine::SceneObject* second = m_pools->SpawnDamages({0.0f, 0.0f}, 2.0f, std::nullopt);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(Label(first).Text(), "1");
    EXPECT_EQ(Label(second).Text(), "2");
    EXPECT_EQ(PoolSize(), 2u);
}

// Fixture templates with an odd colour table, an instant number and a refused duration.
class DamageTextTemplates : public LevelTest {
protected:
    // Unlike the shipped fixture this one passes no asset folder, so the templates come from
    // LevelTest's default assets.
    void SetUp() override {
        LevelTest::SetUp();
        engine::SceneManager::CreateScene("DamageTextTemplates");
    }
    static std::shared_ptr<const engine::ObjectTemplate> Template(const char* path) {
        return engine::Assets::LoadTemplate(path);
    }
};

TEST_F(DamageTextTemplates, ALaterEntryWinsAndAnElementWithoutOneStaysWhite) {
    Orvane::Pool::PoolSystem pool(Template("templates/pool/damage_text_edges"));
    // Gives the number back after each question, so all four questions go to one object, as the
    // count at the end confirms. A colour left over from the question before would therefore show.
    const auto colourOf = [&](std::optional<UpgradeElement> element) {
        engine::SceneObject* number = pool.GetElement();
        number->GetComponent<DamageText>()->SetDamages(12.0f, element);
        const engine::Color colour = number->GetComponent<engine::TextLabel>()->GetColor();
        number->GetComponent<Orvane::Pool::PoolComponent>()->Deactivate();
        return colour;
    };
    EXPECT_EQ(colourOf(UpgradeElement::Ice), (engine::Color{0.0f, 0.2f, 1.0f, 1.0f}));
    // Asked straight after ice, so white here means the blue was cleared and not merely that
    // electricity has no entry.
    EXPECT_EQ(colourOf(UpgradeElement::Electricity), engine::Color::White());
    EXPECT_EQ(colourOf(UpgradeElement::Fire), (engine::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_EQ(colourOf(std::nullopt), engine::Color::White());
    EXPECT_EQ(pool.CountAll(), 1u);
}

TEST_F(DamageTextTemplates, WithNoDurationTheNumberIsBackBeforeAnyFrame) {
    Orvane::Pool::PoolSystem pool(Template("templates/pool/damage_text_instant"));
    engine::SceneObject* number = pool.GetElement({1.0f, 2.0f, 0.0f});
    ASSERT_NE(number, nullptr);
    // The number is back in its pool when this call returns, so a caller must not count on it
    // being active after SetDamages.
    number->GetComponent<DamageText>()->SetDamages(3.0f, std::nullopt);
    EXPECT_FALSE(number->ActiveSelf());
    EXPECT_EQ(pool.CountInactive(), 1u);
    Step(2);
    // Frames later the pool still hands out the same object, so nothing left running has removed
    // it in the meantime.
    EXPECT_EQ(pool.GetElement(), number);
    EXPECT_EQ(ErrorCount(m_log), 0u);
}

TEST_F(DamageTextTemplates, ANegativeDurationIsRefusedNamingTheFileAndField) {
    try {
        // Loading and instantiating both stand inside the try, so it does not matter which of the
        // two refuses the value.
        Template("templates/pool/damage_text_bad_duration")->Instantiate();
        // Reached only when nothing was thrown. An exception of another type is not caught here,
        // and gtest reports it as a failure.
        FAIL() << "a negative duration was accepted";
    } catch (const engine::AssetError& e) {
        EXPECT_THAT(e.File(), ::testing::HasSubstr("damage_text_bad_duration"));
        EXPECT_THAT(e.Field(), ::testing::HasSubstr("m_duration"));
    }
}

}  // namespace
}  // namespace gametest
