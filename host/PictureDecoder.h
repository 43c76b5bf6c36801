#pragma once
// Turns the bytes of a downloaded or local picture file (PNG, JPEG, ...) into an RGBA picture.
// Files over kMaxBytes, pictures over kMaxSide pixels a side, and anything undecodable give
// nothing.
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/render/RgbaImage.h"

namespace host {

class PictureDecoder {
public:
    static constexpr size_t kMaxBytes = 8 * 1024 * 1024;
    static constexpr int kMaxSide = 4096;
    static std::optional<engine::RgbaImage> Decode(std::string_view bytes);
};

}  // namespace host
