#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>

#include "engine/Resources.h"
#include "engine/audio/AudioSynth.h"

namespace engine {
namespace {

AudioClip::SynthesisFilter& Filter() {
    static AudioClip::SynthesisFilter filter;
    return filter;
}

std::string LastPart(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

uint32_t ReadLe(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Seconds of a PCM wav file from its header; 0 when it cannot tell.
float WavLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), 12) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0)
        return 0.0f;
    uint32_t byteRate = 0;
    for (int guard = 0; guard < 64; ++guard) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) return 0.0f;
        const uint32_t size = ReadLe(chunk + 4, 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) return 0.0f;
            byteRate = ReadLe(fmt + 8, 4);
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            return byteRate > 0 ? static_cast<float>(size) / static_cast<float>(byteRate) : 0.0f;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0.0f;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path file, float length)
    : name_(std::move(name)), file_(std::move(file)), length_(length) {}

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, bool loops)
    : name_(std::move(name)), samples_(std::move(samples)), loops_(loops) {
    length_ = static_cast<float>(samples_.size()) / kSampleRate;
}

void AudioClip::SetSynthesisFilter(SynthesisFilter filter) { Filter() = std::move(filter); }

void AudioClip::RegisterLoader() {
    static bool done = false;
    if (done) return;
    done = true;
    Resources::RegisterLoader<AudioClip>(
        {".ogg", ".wav"}, [](const std::filesystem::path* file, std::string_view path) -> std::shared_ptr<const void> {
            const std::string name = LastPart(path);
            if (file) {
                const bool wav = file->extension() == ".wav" || file->extension() == ".WAV";
                return std::make_shared<const AudioClip>(name, *file, wav ? WavLength(*file) : 0.0f);
            }
            if (Filter() && !Filter()(path)) return nullptr;
            AudioSynth::Sound sound = AudioSynth::ForName(name);
            return std::make_shared<const AudioClip>(name, std::move(sound.samples), sound.loops);
        });
}

}  // namespace engine
