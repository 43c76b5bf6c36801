#pragma once
// Makes one clip from its recipe: renders the layers (sox, espeak-ng) or composes the track,
// mixes, applies the recipe's sox effects, trims silence, levels the loudness and writes Ogg
// Vorbis (oggenc). Work files go into a folder of the caller's.
#include <filesystem>
#include <string>

#include "tools/audiogen/ClipRecipes.h"
#include "tools/audiogen/Wave.h"

namespace audiogen {

class ClipMaker {
public:
    explicit ClipMaker(std::filesystem::path workDir) : work_(std::move(workDir)) {}

    // Writes the clip to `file`; false with the reason in `error`.
    bool Make(const ClipRecipe& recipe, const std::filesystem::path& file, std::string& error);

    // Cuts leading and trailing silence (below `floorDb` under the peak), keeping a few
    // milliseconds of lead-in, and fades both ends in and out smoothly.
    static void TrimSilence(Wave& wave, double floorDb);
    // Takes out any constant offset (some sox waves carry one), which would waste headroom
    // without being heard: a 20 Hz high pass.
    static void RemoveOffset(Wave& wave);

private:
    bool MixLayers(const ClipRecipe& recipe, Wave& mix, std::string& error);
    bool RenderLayer(const ClipRecipe& recipe, const Layer& layer, Wave& out, std::string& error);
    bool ApplySox(const std::vector<std::string>& effects, Wave& wave, std::string& error);
    bool ComposeMusic(const ClipRecipe& recipe, Wave& out, std::string& error);
    bool Encode(const Wave& wave, const ClipRecipe& recipe, const std::filesystem::path& file, std::string& error);
    std::filesystem::path Temp(const std::string& name) const { return work_ / name; }

    std::filesystem::path work_;
};

}  // namespace audiogen
