#pragma once
// A sound: either a file under the resource folder (wav or ogg, decoded by the audio device's
// back end) or samples made in memory (mono 16-bit at kSampleRate). Loaded through
// Resources::Load<AudioClip>("Audio/click") once RegisterLoader has run (Audio::Load does it):
// a file wins; a path without a file gets a synthesised stand-in when the synthesis filter
// accepts the path (by default every path does), else nothing (logged once).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 22050;

    AudioClip(std::string name, std::filesystem::path file, float length);
    AudioClip(std::string name, std::vector<int16_t> samples, bool loops);

    // The resource name (last path part, "click").
    const std::string& Name() const { return name_; }
    // Seconds (read from a wav or Ogg Vorbis file's headers); 0 when unknown.
    float Length() const { return length_; }
    bool IsSynthesised() const { return file_.empty(); }
    const std::filesystem::path& File() const { return file_; }
    const std::vector<int16_t>& Samples() const { return samples_; }
    // Made to loop seamlessly (synthesised music).
    bool LoopsSeamlessly() const { return loops_; }

    // Registers the AudioClip resource loader (safe to call again).
    static void RegisterLoader();

private:
    std::string name_;
    std::filesystem::path file_;
    std::vector<int16_t> samples_;
    float length_ = 0.0f;
    bool loops_ = false;
};

}  // namespace engine
