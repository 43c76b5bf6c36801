/*
 * Converts between wav files and float samples. ReadWav walks the chunks until it has taken the
 * format and then the data, skipping the others; WriteWav builds a plain 44-byte header and the
 * samples in memory and writes them in one go. Both handle numbers byte by byte, so the machine's
 * own byte order doesn't matter.
 */
#include "tools/audiogen/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace audiogen {
namespace {
// Starts at the last byte, the most significant one: the bytes 34 12 give 0x1234. At most 4 bytes
// fit the result.
uint32_t Le(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

void PutLe(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// Bounds the buffer that a size field in a file can make ReadWav allocate: 512 MiB.
constexpr uint32_t kMaxDataBytes = 512u << 20;
}  // namespace

float Wave::Peak() const {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

void Wave::Scale(float gain) {
    for (float& s : samples) s *= gain;
}

std::optional<Wave> ReadWav(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), 12) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0) {
        error = file.string() + " is not a wav file";
        return std::nullopt;
    }
    Wave wave;
    int bits = 0;
    // The limit ends the walk even in a file made of countless tiny chunks.
    for (int chunk = 0; chunk < 64; ++chunk) {
        unsigned char head[8];
        if (!in.read(reinterpret_cast<char*>(head), 8)) break;
        const uint32_t size = Le(head + 4, 4);
        if (std::memcmp(head, "fmt ", 4) == 0 && size >= 16 && size < 1024) {
            std::vector<unsigned char> fmt(size);
            if (!in.read(reinterpret_cast<char*>(fmt.data()), size)) break;
            const uint32_t format = Le(fmt.data(), 2);
            wave.channels = static_cast<int>(Le(fmt.data() + 2, 2));
            wave.rate = static_cast<int>(Le(fmt.data() + 4, 4));
            bits = static_cast<int>(Le(fmt.data() + 14, 2));
            if ((format != 1 && format != 0xfffe) || bits != 16 || wave.channels < 1 || wave.channels > 2 ||
                wave.rate < 8000 || wave.rate > 96000) {
                error = file.string() + " is not 16-bit mono or stereo PCM";
                return std::nullopt;
            }
            // Chunks start at even offsets, so one of odd size is followed by a padding byte that
            // its size doesn't count.
            if (size & 1) in.seekg(1, std::ios::cur);
        } else if (std::memcmp(head, "data", 4) == 0) {
            // The data can't be interpreted before a format chunk was accepted; bits is still 0
            // then, and the file is refused.
            if (bits != 16) break;
            // Streamed files may carry a placeholder size: read what is there.
            const uint32_t wanted = std::min(size, kMaxDataBytes);
            std::vector<char> bytes(wanted);
            in.read(bytes.data(), wanted);
            // gcount tells how much was really there, which may be less than asked for; an odd
            // last byte is dropped by the division.
            const size_t got = static_cast<size_t>(in.gcount()) / 2;
            // Drops an incomplete last frame, so that stereo samples stay paired.
            wave.samples.resize(got - got % static_cast<size_t>(wave.channels));
            for (size_t i = 0; i < wave.samples.size(); ++i) {
                const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + 2 * i);
                // The cast to int16_t restores the sign: 0xffff becomes -1, not 65535. Dividing by
                // 32768 maps 0x8000 to exactly -1.0.
                wave.samples[i] = static_cast<float>(static_cast<int16_t>(Le(p, 2))) / 32768.0f;
            }
            return wave;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    error = file.string() + " has no 16-bit sample data";
    return std::nullopt;
}

bool WriteWav(const std::filesystem::path& file, const Wave& wave) {
    const uint32_t dataBytes = static_cast<uint32_t>(wave.samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The size leaves out the 8 bytes of "RIFF" and of the size itself: 44 - 8 = 36, plus the
    // data.
    PutLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);
    PutLe(out, static_cast<uint32_t>(wave.channels), 2);
    PutLe(out, static_cast<uint32_t>(wave.rate), 4);
    PutLe(out, static_cast<uint32_t>(wave.rate * wave.channels * 2), 4);
    PutLe(out, static_cast<uint32_t>(wave.channels * 2), 2);
    PutLe(out, 16, 2);
    out += "data";
    PutLe(out, dataBytes, 4);
    for (float s : wave.samples) {
        // Without the clamp a sample beyond 1.0 would wrap round to the opposite sign in 16 bits.
        // Full scale becomes 32767 or -32767.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        PutLe(out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))), 2);
    }
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(f);
}

}  // namespace audiogen
