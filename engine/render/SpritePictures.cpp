/*
 * Supplies the picture for a sprite name and keeps it for later requests. A PNG is tried first,
 * then the catalogue's definition is drawn, and a placeholder stands in for a name that has
 * neither. The cache belongs to the engine, and the catalogue is loaded on first need. Since
 * pictures are derived from definitions, both are dropped together.
 */
#include "engine/render/SpritePictures.h"
#include "engine/TextUtil.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/SpriteCatalogue.h"
#include "engine/render/SpriteRasteriser.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {
struct PicturesState {
    std::unordered_map<std::string, std::shared_ptr<const SpritePicture>> pictures;  // by lower-case name
};
// Held per engine, like the catalogue the pictures are drawn from.
PicturesState& ThePictures() { return Engine::Local<PicturesState>(); }


std::optional<RgbaImage> LoadPng(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        Log::Warning("Cannot read " + file.string() + ": " + IMG_GetError());
        return std::nullopt;
    }
    // Gives the bytes in the order R, G, B, A on any platform, matching RgbaImage.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    RgbaImage image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than its width times four.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4, image.At(0, y));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

std::optional<std::filesystem::path> FindPng(std::string_view name) {
    if (auto file = Resources::Resolve("Sprites/" + std::string(name), {".png"})) return file;
    return Resources::Resolve(name, {".png"});
}

std::shared_ptr<SpritePicture> MakePicture(std::string_view name) {
    auto picture = std::make_shared<SpritePicture>();
    picture->name = std::string(name);
    const SpriteDef* def = SpriteCatalogue::Find(name);
    // Taken from the definition even when a PNG supplies the pixels.
    if (def) std::copy(std::begin(def->slice), std::end(def->slice), picture->slice);
    if (auto file = FindPng(name)) {
        if (auto image = LoadPng(*file)) {
            picture->image = std::move(*image);
            picture->fromFile = true;
        }
    }
    // Also reached when a PNG exists but could not be read, so a damaged file falls back to the
    // drawn picture.
    if (!picture->fromFile) {
        if (def) {
            picture->image = SpriteRasteriser::Rasterise(*def);
        } else {
            Log::Warning("Unknown sprite " + std::string(name) + ": drawn as a plain panel");
            picture->image = SpriteRasteriser::Placeholder();
            picture->placeholder = true;
            std::fill(std::begin(picture->slice), std::end(picture->slice), 16.0f);
        }
    }
    picture->grey = picture->image.Desaturated();
    return picture;
}
}  // namespace

std::shared_ptr<const SpritePicture> SpritePictures::Get(std::string_view name) {
    if (!SpriteCatalogue::Loaded()) SpriteCatalogue::Load();
    auto& pictures = ThePictures().pictures;
    // Spellings that differ only in case share one picture, made from the spelling asked for
    // first. Placeholders are cached too, so an unknown name is reported once until Reset().
    const std::string key = ToLowerAscii(name);
    if (auto it = pictures.find(key); it != pictures.end()) return it->second;
    std::shared_ptr<const SpritePicture> picture = MakePicture(name);
    pictures[key] = picture;
    return picture;
}

std::optional<Vector2> SpritePictures::NativeSize(std::string_view name) {
    if (!SpriteCatalogue::Loaded()) SpriteCatalogue::Load();
    // A procedural picture's size is known without drawing it.
    if (!FindPng(name))
        if (const SpriteDef* def = SpriteCatalogue::Find(name))
            return Vector2{static_cast<float>(def->width), static_cast<float>(def->height)};
    auto picture = Get(name);
    // A placeholder's size says nothing about the sprite, so an unknown name has no native size.
    if (!picture || picture->placeholder) return std::nullopt;
    return picture->Size();
}

// Clearing the catalogue resets its loaded flag, so the next request reads the files again.
// Holders of a shared picture keep the old one.
void SpritePictures::Reset() {
    ThePictures().pictures.clear();
    SpriteCatalogue::Clear();
    Image::ForgetNativeSizes();
}

}  // namespace engine
