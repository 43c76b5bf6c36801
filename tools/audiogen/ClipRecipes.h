#pragma once
// How every shipped clip is made. A clip is either a mix of layers (each one sox synthesis
// chain or a text spoken by an espeak-ng voice) with optional sox effects on the mix, or a
// background track composed by the Composer. Spoken clips exist once per voice, in the voice
// folders "Female/" and "Male/"; the others once, in the shared folder.
#include <string>
#include <vector>

#include "tools/audiogen/Composer.h"

namespace audiogen {

// Calls: spoken words alone (number calls, countdown). Effects: sounds and jingles, possibly
// with a spoken word over them. Music: the looping background tracks.
enum class ClipKind { Call, Effect, Music };

struct Layer {
    double at = 0.0;               // seconds from the clip's start
    float gain = 1.0f;             // relative to the layer's own peak
    std::string speech;            // words for the clip's voice (SSML); empty: a sox layer
    std::vector<std::string> sox;  // the sox effects that make the layer from silence ("synth ...")
};

struct VoiceSpec {
    std::string folder;  // "Female" or "Male"
    std::string name;    // espeak-ng voice and variant
    int speed;           // words per minute
    int pitch;           // 0..99
};

struct ClipRecipe {
    std::string name;
    std::string folder;  // "" (shared), "Female" or "Male"
    ClipKind kind = ClipKind::Effect;
    VoiceSpec voice;     // for speech layers
    std::vector<Layer> layers;
    std::vector<std::string> post;  // sox effects on the mixed layers
    TrackPlan music;                // for music

    // The path under the audio folder: "Female/17.ogg", "bomb.ogg".
    std::string RelativePath() const;
};

class ClipRecipes {
public:
    // Every clip, in a fixed order.
    static const std::vector<ClipRecipe>& All();
    // The two voices: the female first.
    static const std::vector<VoiceSpec>& Voices();
    // Everything that shapes a clip, as text: a changed recipe gives a changed key.
    static std::string Key(const ClipRecipe& recipe);
    // FNV-1a of the key, in hexadecimal (what the manifest records).
    static std::string Fingerprint(const ClipRecipe& recipe);

    // Loudness (LUFS) every clip of a kind is brought to, and the longest a clip may be.
    static double TargetLoudness(ClipKind kind);
    static double MaxSeconds(ClipKind kind);
    static constexpr double kMinMusicSeconds = 30.0;
    // Peak ceiling before encoding (linear, about -2 dBFS): room for the encoder's overshoot.
    static constexpr float kCeiling = 0.79f;
    static constexpr int kClipRate = 22050;
    static constexpr int kMusicRate = 32000;
};

}  // namespace audiogen
