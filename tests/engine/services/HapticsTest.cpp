#include "engine/app/EngineSetup.h"
#include "engine/core/Log.h"
#include "engine/services/Haptics.h"
#include "engine/services/SdlHapticsBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace engine {
namespace {

using std::chrono::milliseconds;

class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    // A fresh engine: its haptics module records into a new backend and has played no LIGHT yet.
    void Start() {
        m_engine.reset();
        m_engine = CreateEngine(HeadlessOptions());
        m_backend = static_cast<NullHapticsBackend*>(&Haptics::Backend());
        Haptics::SetClock([this] { return m_now; });
    }

    void At(int ms, HapticKind kind) {
        m_now = milliseconds(ms);
        Haptics::Play(kind);
    }

    std::chrono::nanoseconds m_now{0};
    std::unique_ptr<Engine> m_engine;
    NullHapticsBackend* m_backend = nullptr;
};

TEST_F(HapticsTest, LightCloserThan30msAfterTheLastPlayedLightIsDropped) {
    using K = HapticKind;
    At(1000, K::LIGHT);      // plays
    At(1010, K::LIGHT);      // dropped
    At(1010, K::WARNING);    // other kinds always play
    At(1020, K::SELECTION);
    At(1020, K::SELECTION);
    At(1029, K::LIGHT);      // dropped
    At(1030, K::LIGHT);      // exactly 30 ms: plays
    At(1050, K::LIGHT);      // dropped
    At(1059, K::LIGHT);      // dropped; dropped ones do not push the window on
    At(1060, K::LIGHT);      // plays
    At(1060, K::HEAVY);
    At(1061, K::UNDEFINED);
    EXPECT_EQ(m_backend->Played(), (std::vector<K>{K::LIGHT, K::WARNING, K::SELECTION, K::SELECTION, K::LIGHT,
                                                   K::LIGHT, K::HEAVY, K::UNDEFINED}));
}

TEST_F(HapticsTest, FirstLightPlaysWhateverTheClockReadsAndResetForgetsTheLast) {
    At(0, HapticKind::LIGHT);
    Start();
    At(5, HapticKind::LIGHT);
    EXPECT_EQ(m_backend->Played(), std::vector<HapticKind>{HapticKind::LIGHT});
}

TEST_F(HapticsTest, UnknownKindIsIgnoredWithAWarning) {
    LogCapture log;
    Haptics::Play(static_cast<HapticKind>(42));
    EXPECT_TRUE(m_backend->Played().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "42"));
}

// On a machine without a controller (as in CI) every kind must be a quiet no-op.
TEST(SdlHapticsBackendTest, PlaysEveryKindWithoutAControllerQuietly) {
    SdlHapticsBackend backend;
    for (int k = 0; k <= 7; ++k) backend.Play(static_cast<HapticKind>(k));
    EXPECT_FALSE(RumbleFeelOf(HapticKind::UNDEFINED).has_value());
    EXPECT_TRUE(RumbleFeelOf(HapticKind::LIGHT).has_value());
}

}  // namespace
}  // namespace engine
