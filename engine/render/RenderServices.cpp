/*
 * Hands the UI kit a font-based text measurer and a lookup for sprite sizes.
 */
#include "engine/render/RenderServices.h"

#include <memory>

#include "engine/render/FontLibrary.h"
#include "engine/render/FontTextMeasurer.h"
#include "engine/render/SpritePictures.h"
#include "engine/ui/Image.h"

namespace engine {

void RenderServices::Install() {
    // Without available fonts no measurer is installed here.
    if (FontLibrary::Instance().Available()) TextMeasurer::Install(std::make_shared<FontTextMeasurer>());
    Image::SetNativeSizeProvider([](std::string_view sprite) { return SpritePictures::NativeSize(sprite); });
}

}  // namespace engine
