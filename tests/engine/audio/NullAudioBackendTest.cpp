/*
 * Checks the null backend's record of plays: a bounded window of the latest ones next to totals
 * that go on counting after old entries drop out. The numbered plays make it possible to tell from
 * an entry's file name alone which play it was.
 */
#include "engine/audio/NullAudioBackend.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using engine::NullAudioBackend;

// Play i goes to group "A", "B" or "C" in turn and names its file after i, so that the window's
// entries tell which plays they are.
void PlayNumbered(NullAudioBackend& backend, std::size_t count) {
    static const char* const k_groups[] = {"A", "B", "C"};
    for (std::size_t i = 0; i < count; ++i)
        backend.PlaySound(engine::SoundPlay{k_groups[i % 3], std::to_string(i), 1.0f, 1.0f, i % 2 == 0});
}

TEST(NullAudioBackendTest, KeepsTheLatestPlaysInOrderAndCountsThemAll) {
    NullAudioBackend backend;
    constexpr std::size_t k_extra = 44;
    // 256 + 44 = 300 plays, so the first 44 have to fall out of the window.
    constexpr std::size_t k_total = NullAudioBackend::k_playedWindow + k_extra;
    PlayNumbered(backend, k_total);

    ASSERT_EQ(backend.Played().size(), NullAudioBackend::k_playedWindow);
    for (std::size_t i = 0; i < backend.Played().size(); ++i) {
        // Window entry 0 is play 44, the oldest kept, and the last entry is play 299.
        const std::size_t play = k_extra + i;
        EXPECT_EQ(backend.Played()[i].file, std::to_string(play));
        EXPECT_EQ(backend.Played()[i].audible, play % 2 == 0);
    }
    // 300 plays in turn over three groups: a hundred each, inaudible ones included.
    EXPECT_EQ(backend.TotalPlayed(), static_cast<int64_t>(k_total));
    EXPECT_EQ(backend.PlayCount("A"), 100);
    EXPECT_EQ(backend.PlayCount("B"), 100);
    EXPECT_EQ(backend.PlayCount("C"), 100);
    EXPECT_EQ(backend.PlayCount("Missing"), 0);
    EXPECT_EQ(backend.PlayCounts().size(), 3u);
}

TEST(NullAudioBackendTest, KeepsEveryPlayWhileTheWindowIsNotFull) {
    NullAudioBackend backend;
    PlayNumbered(backend, 5);
    ASSERT_EQ(backend.Played().size(), 5u);
    EXPECT_EQ(backend.Played().front().file, "0");
    EXPECT_EQ(backend.Played().back().file, "4");
    // Five plays go A, B, C, A, B.
    EXPECT_EQ(backend.PlayCount("A"), 2);
}

TEST(NullAudioBackendTest, ClearForgetsThePlaysAndTheCounts) {
    NullAudioBackend backend;
    // One play beyond the window, so clearing is tested after an entry has already been dropped.
    PlayNumbered(backend, NullAudioBackend::k_playedWindow + 1);
    backend.ClearPlayed();
    EXPECT_TRUE(backend.Played().empty());
    EXPECT_EQ(backend.TotalPlayed(), 0);
    EXPECT_EQ(backend.PlayCount("A"), 0);
    EXPECT_TRUE(backend.PlayCounts().empty());

    PlayNumbered(backend, 1);
    // Counting starts again from zero after a clear, so this is 1 and not 87.
    EXPECT_EQ(backend.PlayCount("A"), 1);
    EXPECT_EQ(backend.Played().front().file, "0");
}

}  // namespace
