/*
 * Decodes picture bytes through SDL_image and copies the result, converted to 8-bit RGBA, row by
 * row into an engine image. Each failure on the way gives nullopt.
 */
#include "host/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace host {
namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
}  // namespace

std::optional<engine::RgbaImage> PictureDecoder::Decode(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > kMaxBytes) return std::nullopt;
    // The size check above also keeps this cast to int within range.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    // The 1 makes SDL_image close the stream itself, on failure too, so it must not be closed
    // here.
    Surface loaded(IMG_Load_RW(stream, 1));
    if (!loaded || loaded->w <= 0 || loaded->h <= 0 || loaded->w > kMaxSide || loaded->h > kMaxSide)
        return std::nullopt;
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    engine::RgbaImage image(rgba->w, rgba->h);
    if (SDL_LockSurface(rgba.get()) != 0) return std::nullopt;
    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    // A surface row may be padded, so the source steps by pitch while only width * 4 bytes are
    // copied: 12 for a width of 3.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.At(0, y), source + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch), rowBytes);
    SDL_UnlockSurface(rgba.get());
    return image;
}

}  // namespace host
