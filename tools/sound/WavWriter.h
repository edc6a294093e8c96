#pragma once
// Writes mono 16-bit PCM WAV files, the one format the game's sounds use.

#include <filesystem>
#include <vector>

namespace soundgen {

// Samples are floats from -1 to 1 (clipped beyond). Returns false when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate);

}  // namespace soundgen
