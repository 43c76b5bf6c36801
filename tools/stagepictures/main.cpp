// quindle-sprite-png DESCRIPTIONS.json OUTDIR: draws every entry of a sprite description file
// (the catalogue's JSON form, docs/sprites.md) with the game's rasteriser and writes it as
// OUTDIR/<last part of the entry's name>.png. Exit status 1 when the file cannot be read, holds
// no entry, or a picture cannot be written.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/render/SpriteCatalogue.h"
#include "engine/render/SpriteRasteriser.h"

namespace {

bool WritePng(const engine::RgbaImage& image, const std::filesystem::path& file) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                                              image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quindle-sprite-png DESCRIPTIONS.json OUTDIR\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        std::fprintf(stderr, "quindle-sprite-png: cannot read %s\n", argv[1]);
        return 1;
    }
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_object() ||
        engine::SpriteCatalogue::AddDocument(text.str(), argv[1]) == 0) {
        std::fprintf(stderr, "quindle-sprite-png: %s holds no sprite entries\n", argv[1]);
        return 1;
    }
    const std::filesystem::path out = argv[2];
    std::filesystem::create_directories(out);
    int written = 0;
    for (const auto& [name, entry] : doc["sprites"].items()) {
        const engine::SpriteDef* def = engine::SpriteCatalogue::Find(name);
        if (!def) continue;
        const std::filesystem::path file = out / (std::filesystem::path(name).filename().string() + ".png");
        if (!WritePng(engine::SpriteRasteriser::Rasterise(*def), file)) {
            std::fprintf(stderr, "quindle-sprite-png: cannot write %s: %s\n", file.c_str(), IMG_GetError());
            return 1;
        }
        ++written;
    }
    std::printf("wrote %d pictures to %s\n", written, out.c_str());
    return 0;
}
