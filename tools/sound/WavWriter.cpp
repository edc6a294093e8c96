/*
 * Writes a 44-byte header and then the samples, passing each number through Put to fix its byte
 * order.
 */
#include "tools/sound/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundgen {

namespace {

// WAV is little-endian whatever the machine.
void Put(std::ofstream& out, uint32_t value, int bytes) {
    // Lowest byte first: 22050 (0x5622) goes out as 22 56.
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate) {
    // Replaces an existing file but creates no directories. Binary mode keeps 0x0A bytes from
    // being expanded on Windows.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // chunk's header, then the samples.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    Put(out, 16, 4);                                  // size of the format block
    Put(out, 1, 2);                                   // PCM
    Put(out, 1, 2);                                   // mono
    Put(out, static_cast<uint32_t>(sampleRate), 4);
    Put(out, static_cast<uint32_t>(sampleRate * 2), 4);  // bytes per second
    Put(out, 2, 2);                                   // bytes per frame
    Put(out, 16, 2);                                  // bits per sample
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (float s : samples) {
        // Scaling by 32767 keeps both ends within int16_t: -1 becomes -32767.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put(out, static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xFFFF, 2);
    }
    return static_cast<bool>(out);
}

}  // namespace soundgen
