/*
 * Builds sound clips for the resource system and works out how long each one lasts. The loader
 * registered here receives a path and, when one exists, a file: a file clip keeps only its
 * location and a length read from the container's headers, while a path without a file goes to
 * AudioSynth and the clip holds the samples. Unreadable or unknown formats still make a clip, with
 * length 0.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>

#include "engine/Resources.h"
#include "engine/Seams.h"
#include "engine/audio/AudioSynth.h"

namespace engine {
namespace {

std::string LastPart(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Starts at the highest byte and shifts down, so the bytes 44 AC 00 00 give 0xAC44, or 44100. At
// most four bytes fit in the result.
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
    // The bound ends the walk on a file made of endless small chunks; 64 chunks without sound data
    // count as unknown length.
    for (int guard = 0; guard < 64; ++guard) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) return 0.0f;
        const uint32_t size = ReadLe(chunk + 4, 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) return 0.0f;
            // Byte 8 of the format body holds the bytes per second: 88200 data bytes at 44100 a
            // second make 2 seconds.
            byteRate = ReadLe(fmt + 8, 4);
            // Skips what a longer format chunk holds past the 16 bytes read, plus the pad byte
            // after an odd size.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            return byteRate > 0 ? static_cast<float>(size) / static_cast<float>(byteRate) : 0.0f;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0.0f;
}

// Seconds of an Ogg Vorbis file: the last page's granule position (the sample count) over the
// sample rate of the identification header; 0 when it cannot tell.
float OggLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    const size_t ident = head.find("\x01vorbis");
    if (head.rfind("OggS", 0) != 0 || ident == std::string::npos || ident + 16 > head.size()) return 0.0f;
    const uint32_t rate = ReadLe(reinterpret_cast<const unsigned char*>(head.data()) + ident + 12, 4);
    if (rate == 0) return 0.0f;
    // A file shorter than 4096 bytes leaves the stream in a failed state, and the seeks below
    // would not work without this.
    in.clear();
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // An Ogg page is smaller than 64 KiB, so a tail of this size is enough to hold the start of
    // the last one.
    const std::streamoff tailSize = std::min<std::streamoff>(size, 65536);
    std::string tail(static_cast<size_t>(tailSize), '\0');
    in.seekg(size - tailSize);
    if (!in.read(tail.data(), tailSize)) return 0.0f;
    const size_t page = tail.rfind("OggS");
    if (page == std::string::npos || page + 14 > tail.size()) return 0.0f;
    const auto* p = reinterpret_cast<const unsigned char*>(tail.data()) + page + 6;
    const uint64_t granule = static_cast<uint64_t>(ReadLe(p, 4)) | (static_cast<uint64_t>(ReadLe(p + 4, 4)) << 32);
    // All ones means that no packet ends on this page, so it carries no position.
    if (granule == ~uint64_t{0}) return 0.0f;
    return static_cast<float>(static_cast<double>(granule) / rate);
}

}  // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path file, float length)
    : name_(std::move(name)), file_(std::move(file)), length_(length) {}

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, bool loops)
    : name_(std::move(name)), samples_(std::move(samples)), loops_(loops) {
    // 11025 samples give 0.5 seconds. The file path stays empty, which is what IsSynthesised
    // tests.
    length_ = static_cast<float>(samples_.size()) / kSampleRate;
}

void AudioClip::RegisterLoader() {
    static bool done = false;
    if (done) return;
    done = true;
    Resources::RegisterLoader<AudioClip>(
        {".ogg", ".wav"}, [](const std::filesystem::path* file, std::string_view path) -> std::shared_ptr<const void> {
            const std::string name = LastPart(path);
            if (file) {
                std::string ext = file->extension().string();
                for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                // Chosen by the lowercased extension, so "CLICK.WAV" is measured like "click.wav".
                const float length = ext == ".wav" ? WavLength(*file) : ext == ".ogg" ? OggLength(*file) : 0.0f;
                return std::make_shared<const AudioClip>(name, *file, length);
            }
            if (const auto& filter = Seams::Current().synthesisFilter; filter && !filter(path)) return nullptr;
            AudioSynth::Sound sound = AudioSynth::ForName(name);
            return std::make_shared<const AudioClip>(name, std::move(sound.samples), sound.loops);
        });
}

}  // namespace engine
