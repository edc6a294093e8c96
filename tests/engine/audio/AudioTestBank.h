#pragma once
// A small sound bank for the audio tests: two groups (one with variations and a pitch range, one
// fixed), two music clips and one playlist under the game's controller name.

#include "engine/app/EngineSetup.h"
#include "engine/audio/SoundBank.h"

#include <memory>
#include <string>

namespace audio_test {

inline constexpr const char* k_bankJson = R"({
  "sounds": {
    "Hit":   { "files": ["hit_a.wav", "hit_b.wav"], "volume": 0.5, "pitch": [0.8, 1.2] },
    "Fixed": { "files": ["fixed.wav"], "pitch": 1.5 }
  },
  "music": {
    "Calm": { "file": "calm.wav" },
    "Loud": { "file": "loud.wav", "volume": 0.5 }
  },
  "playlists": {
    "MusicController": { "clips": ["Calm", "Loud"], "volume": 0.8 }
  }
})";

inline engine::SoundBank TestBank() { return engine::SoundBank::Parse(k_bankJson, "test-bank.json", "/sounds"); }

// A headless engine whose null audio plays the test bank.
inline std::unique_ptr<engine::Engine> EngineWithTestBank(std::string assetDir = {}) {
    engine::EngineOptions options = engine::HeadlessOptions(std::move(assetDir));
    options.soundBank = TestBank();
    return engine::CreateEngine(options);
}

}  // namespace audio_test
