/*
 * Checks the sound bank's JSON reader and then the game's own sound files. The first test parses
 * the small test bank and looks up its groups, clips and playlists; two tables of bad input
 * follow, where the refusal must name the file, the JSON path and, in the second table, the fault.
 * The last tests load the real groups file and read the headers of the WAV files it lists with a
 * small RIFF reader of their own.
 */
#include "support/BadAssetFile.h"
#include "AudioTestBank.h"

#include "engine/audio/SoundBank.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::SoundBank;

TEST(SoundBankTest, ReadsGroupsClipsAndPlaylists) {
    const SoundBank bank = audio_test::TestBank();
    const engine::SoundGroup* hit = bank.FindGroup("Hit");
    ASSERT_NE(hit, nullptr);
    // The directory given to Parse is put in front of the bare names from the JSON.
    EXPECT_EQ(hit->files, (std::vector<std::string>{"/sounds/hit_a.wav", "/sounds/hit_b.wav"}));
    EXPECT_FLOAT_EQ(hit->volume, 0.5f);
    EXPECT_FLOAT_EQ(hit->pitchMin, 0.8f);
    EXPECT_FLOAT_EQ(hit->pitchMax, 1.2f);
    const engine::SoundGroup* fixed = bank.FindGroup("Fixed");
    ASSERT_NE(fixed, nullptr);
    EXPECT_FLOAT_EQ(fixed->volume, 1.0f);
    // A single number in the JSON sets both ends of the range, which leaves nothing to draw.
    EXPECT_FLOAT_EQ(fixed->pitchMin, 1.5f);
    EXPECT_FLOAT_EQ(fixed->pitchMax, 1.5f);

    const engine::PlaylistDefinition* playlist = bank.FindPlaylist("MusicController");
    ASSERT_NE(playlist, nullptr);
    // With no startClip in the JSON the first listed clip is taken, and autoPlay is on unless
    // turned off.
    EXPECT_EQ(playlist->startClip, "Calm");
    EXPECT_TRUE(playlist->autoPlay);
    EXPECT_FLOAT_EQ(bank.FindClip("Loud")->volume, 0.5f);
    EXPECT_EQ(bank.FindGroup("Nope"), nullptr);
}

struct BadCase {
    const char* label;
    const char* json;
    const char* field;  // the field the message must name
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.label; }

class SoundBankBadDataTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(SoundBankBadDataTest, IsRefusedNamingTheFileAndTheField) {
    const BadCase& c = GetParam();
    // Caught by hand instead of with EXPECT_THROW, because the exception's fields are compared
    // too; FAIL keeps a Parse that returns normally from passing.
    try {
        SoundBank::Parse(c.json, "bad.json", "/sounds");
        FAIL() << "accepted";
    } catch (const engine::AssetError& e) {
        EXPECT_EQ(e.File(), "bad.json");
        EXPECT_EQ(e.Field(), c.field) << e.what();
    }
}

// Paths join keys with dots and number array entries from zero, so the second file of group A is
// sounds.A.files[1]. Text that is not JSON at all has no path, hence the empty field. A reversed
// pitch pair is refused, not swapped, and startClip has to be one of the playlist's own clips even
// if the bank knows the clip: N exists, but P lists only M.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundBankBadDataTest,
    ::testing::Values(
        BadCase{"not_json", "{ \"sounds\": ", ""},
        BadCase{"unknown_section", R"({"sound": {}})", "sound"},
        BadCase{"no_files", R"({"sounds": {"A": {"volume": 1}}})", "sounds.A.files"},
        BadCase{"empty_file_name", R"({"sounds": {"A": {"files": ["a.wav", ""]}}})", "sounds.A.files[1]"},
        BadCase{"loud_volume", R"({"sounds": {"A": {"files": ["a.wav"], "volume": 1.5}}})", "sounds.A.volume"},
        BadCase{"pitch_reversed", R"({"sounds": {"A": {"files": ["a.wav"], "pitch": [1.2, 0.8]}}})", "sounds.A.pitch"},
        BadCase{"pitch_zero", R"({"sounds": {"A": {"files": ["a.wav"], "pitch": 0}}})", "sounds.A.pitch"},
        BadCase{"pitch_text", R"({"sounds": {"A": {"files": ["a.wav"], "pitch": "high"}}})", "sounds.A.pitch"},
        BadCase{"misspelt_field", R"({"sounds": {"A": {"files": ["a.wav"], "pitchh": 1}}})", "sounds.A.pitchh"},
        BadCase{"clip_without_file", R"({"music": {"M": {}}})", "music.M.file"},
        BadCase{"playlist_unknown_clip",
                R"({"music": {"M": {"file": "m.wav"}}, "playlists": {"P": {"clips": ["M", "X"]}}})",
                "playlists.P.clips[1]"},
        BadCase{"start_clip_not_listed",
                R"({"music": {"M": {"file": "m.wav"}, "N": {"file": "n.wav"}},
                    "playlists": {"P": {"clips": ["M"], "startClip": "N"}}})",
                "playlists.P.startClip"}),
    [](const auto& info) { return std::string(info.param.label); });

// The bank keeps the asset files' rules: finite numbers that fit a float, the value type of each
// field, no unknown field or key given twice, every required field; each refusal names the file,
// the JSON path and the fault.
using BadBankFile = testsupport::BadAssetFile;

class SoundBankBadFileTest : public ::testing::TestWithParam<BadBankFile> {};

TEST_P(SoundBankBadFileTest, IsRefusedNamingFileFieldAndFault) {
    const BadBankFile& c = GetParam();
    testsupport::ExpectRefused([&] { SoundBank::Parse(c.json, "bank.json", "/sounds"); }, "bank.json", c);
}

// 1e39 is beyond the largest float, about 3.4e38, but fits a double, so it is refused at its field
// with a path. 1e400 is beyond a double as well and already fails as malformed JSON, so no field
// is named. A repeated key is reported by its bare name, A, not by the full path.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundBankBadFileTest,
    ::testing::Values(
        BadBankFile{"HugePitch", R"({"sounds": {"A": {"files": ["a.wav"], "pitch": 1e39}}})", "sounds.A.pitch", "out of range for a float"},
        BadBankFile{"HugePitchRange", R"({"sounds": {"A": {"files": ["a.wav"], "pitch": [0.5, 1e39]}}})", "sounds.A.pitch[1]",
                    "out of range for a float"},
        BadBankFile{"HugeVolume", R"({"music": {"M": {"file": "m.wav", "volume": 1e39}}})", "music.M.volume", "out of range for a float"},
        BadBankFile{"VolumeBeyondDouble", R"({"sounds": {"A": {"files": ["a.wav"], "volume": 1e400}}})", "",
                    "malformed JSON: number overflow"},
        BadBankFile{"PitchTriple", R"({"sounds": {"A": {"files": ["a.wav"], "pitch": [1, 1, 1]}}})", "sounds.A.pitch",
                    "expected a number or a [min, max] pair, got an array of 3"},
        BadBankFile{"TextVolume", R"({"sounds": {"A": {"files": ["a.wav"], "volume": "loud"}}})", "sounds.A.volume",
                    "expected a number, got \"loud\""},
        BadBankFile{"FilesAsText", R"({"sounds": {"A": {"files": "a.wav"}}})", "sounds.A.files", "expected an array, got \"a.wav\""},
        BadBankFile{"NumberFile", R"({"music": {"M": {"file": 3}}})", "music.M.file", "expected a string, got 3"},
        BadBankFile{"TextAutoPlay", R"({"music": {"M": {"file": "m.wav"}}, "playlists": {"P": {"clips": ["M"], "autoPlay": "yes"}}})",
                    "playlists.P.autoPlay", "expected a boolean, got \"yes\""},
        BadBankFile{"SectionAsList", R"({"sounds": []})", "sounds", "expected an object of named entries, got an array of 0"},
        BadBankFile{"EntryAsNumber", R"({"sounds": {"A": 3}})", "sounds.A", "expected an object, got 3"},
        BadBankFile{"UnknownClipField", R"({"music": {"M": {"file": "m.wav", "loop": true}}})", "music.M.loop", "unknown field"},
        BadBankFile{"UnknownPlaylistField", R"({"music": {"M": {"file": "m.wav"}}, "playlists": {"P": {"clips": ["M"], "shuffle": 1}}})",
                    "playlists.P.shuffle", "unknown field"},
        BadBankFile{"GroupGivenTwice", R"({"sounds": {"A": {"files": ["a.wav"]}, "A": {"files": ["b.wav"]}}})", "A",
                    "given more than once"},
        BadBankFile{"MissingFiles", R"({"sounds": {"A": {"pitch": 1}}})", "sounds.A.files", "missing required field"},
        BadBankFile{"MissingClipFile", R"({"music": {"M": {"volume": 1}}})", "music.M.file", "missing required field"},
        BadBankFile{"MissingPlaylistClips", R"({"playlists": {"P": {"volume": 1}}})", "playlists.P.clips", "missing required field"},
        BadBankFile{"TopLevelList", R"([])", "", "expected a JSON object at the top level"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SoundBankTest, MissingFileIsNamed) {
    try {
        // No JSON has been read yet, so there is a file and a fault to report but no field.
        SoundBank::LoadFile("/nonexistent/groups.json");
        FAIL() << "accepted";
    } catch (const engine::AssetError& e) {
        EXPECT_EQ(e.File(), "/nonexistent/groups.json");
        EXPECT_EQ(e.Field(), "");
        EXPECT_EQ(e.Fault(), "file not found");
    }
}

// The game's own sound data: every group and clip the game names exists and every WAV it lists is
// a short mono 22050 Hz 16-bit file.

const std::filesystem::path k_groupsFile = std::filesystem::path(ORVANE_ASSET_DIR) / "sounds" / "groups.json";

// The defaults fail the checks below, so a file that can't be read as WAV shows up as a failure
// rather than passing unseen.
struct WavInfo {
    bool pcm = false;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    double seconds = 0.0;
};

// Reads a little-endian number of up to four bytes, starting at its highest byte and shifting the
// lower ones in: bytes 22 56 00 00 (hex) give 0x5622 = 22050. b.at throws if a truncated file ends
// inside the field.
uint32_t Le(const std::vector<unsigned char>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b.at(at + static_cast<size_t>(i));
    return v;
}

// A missing file reads as empty and so returns the defaults, as does anything without the RIFF and
// WAVE marks in its first 12 bytes.
WavInfo ReadWavInfo(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    WavInfo info;
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        return info;
    }
    // Chunks follow the 12-byte file header: a four-character id, a four-byte size, then the data.
    // The loop goes on only while a whole chunk header is left.
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
        const uint32_t size = Le(b, at + 4, 4);
        if (id == "fmt ") {
            // Format code 1 is uncompressed PCM. Counted from the start of the chunk's data,
            // channels are at 2, the rate at 4 and the bits per sample at 14.
            info.pcm = Le(b, at + 8, 2) == 1;
            info.channels = static_cast<int>(Le(b, at + 10, 2));
            info.sampleRate = static_cast<int>(Le(b, at + 12, 4));
            info.bits = static_cast<int>(Le(b, at + 22, 2));
        } else if (id == "data" && info.sampleRate > 0 && info.channels > 0 && info.bits > 0) {
            // Length is data bytes over bytes per second; at 22050 Hz, mono, 16 bits that is
            // 44100, so 22050 bytes last 0.5 s. This relies on the fmt chunk coming before the
            // data chunk, else seconds stays 0.
            info.seconds = static_cast<double>(size) / (info.sampleRate * info.channels * (info.bits / 8));
        }
        // RIFF pads chunks to an even length and does not count the pad byte in the size: a size
        // of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return info;
}

TEST(GameSoundDataTest, ParsesAndEveryListedWavExists) {
    const SoundBank bank = SoundBank::LoadFile(k_groupsFile);
    EXPECT_EQ(bank.MissingFiles(), std::vector<std::string>{});
    for (const char* name : {"SFX_Block_Hit", "SFX_Block_Destroy", "SFX_UI_GetDiamond"}) {
        EXPECT_NE(bank.FindGroup(name), nullptr) << name;
    }
    const engine::PlaylistDefinition* music = bank.FindPlaylist("MusicController");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->clips, (std::vector<std::string>{"Music_Dig", "Music_Defend"}));
    EXPECT_EQ(music->startClip, "Music_Dig");
}

TEST(GameSoundDataTest, WavsAreShortMono22050Hz16Bit) {
    const SoundBank bank = SoundBank::LoadFile(k_groupsFile);
    auto check = [](const std::string& file, double minSeconds, double maxSeconds) {
        const WavInfo w = ReadWavInfo(file);
        EXPECT_TRUE(w.pcm) << file;
        EXPECT_EQ(w.channels, 1) << file;
        EXPECT_EQ(w.sampleRate, 22050) << file;
        EXPECT_EQ(w.bits, 16) << file;
        EXPECT_GE(w.seconds, minSeconds) << file;
        EXPECT_LE(w.seconds, maxSeconds) << file;
    };
    for (const auto& [name, group] : bank.Groups()) {
        for (const auto& f : group.files) check(f, 0.05, 0.6);
    }
    for (const auto& [name, clip] : bank.Clips()) check(clip.file, 8.0, 16.0);

    uintmax_t total = 0;
    // Counts what lies beside the groups file, listed in it or not, against a limit of 3 MiB;
    // subdirectories are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(k_groupsFile.parent_path())) {
        total += entry.file_size();
    }
    EXPECT_LT(total, 3u * 1024u * 1024u);
}

}  // namespace
