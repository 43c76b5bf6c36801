#pragma once
// The game's two faces, DejaVu Sans and DejaVu Sans Bold, opened through SDL2_ttf at the pixel
// sizes asked for. The files come from the system (a list of the usual folders, then
// fontconfig's fc-match); they are never bundled. One library serves the whole process and owns
// every TTF_Font it opened; when no font file exists Get() returns null (logged once) and text
// simply does not draw.
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <optional>
#include <tuple>

#include "engine/render/DrawList.h"

namespace engine {

class FontLibrary {
public:
    static FontLibrary& Instance();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face at `pixelSize` (clamped to 1..512) with an outline of `outline` pixels.
    TTF_Font* Get(FontStyle style, int pixelSize, int outline = 0);
    bool Available();

    // Where the face's file is: $QUINDLE_FONT_DIR, the usual folders, then fc-match.
    static std::optional<std::filesystem::path> FindFontFile(FontStyle style);

private:
    FontLibrary() = default;
    bool Init();

    bool initTried_ = false;
    bool ttfReady_ = false;
    std::optional<std::filesystem::path> files_[2];
    bool reportedMissing_ = false;
    std::map<std::tuple<int, int, int>, TTF_Font*> fonts_;
};

}  // namespace engine
