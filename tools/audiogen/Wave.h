#pragma once
// Audio samples in memory (floats, -1..1, channels interleaved) and their 16-bit PCM wav files.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace audiogen {

struct Wave {
    int rate = 22050;
    int channels = 1;
    std::vector<float> samples;

    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    double Seconds() const { return rate > 0 ? static_cast<double>(Frames()) / rate : 0.0; }
    // The largest magnitude of any sample.
    float Peak() const;
    void Scale(float gain);
};

// Reads a 16-bit PCM wav file; nothing (with the reason in `error`) when it is not one.
std::optional<Wave> ReadWav(const std::filesystem::path& file, std::string& error);
// Writes 16-bit PCM with rounding and clamping; false when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const Wave& wave);

}  // namespace audiogen
