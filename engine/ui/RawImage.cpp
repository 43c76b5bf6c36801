/*
 * Draws a named texture as a single sprite item carrying the part of it to show, and can size the
 * rectangle to match that part.
 */
#include "engine/ui/RawImage.h"

#include <nlohmann/json.hpp>

#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PropertyReader.h"

namespace engine {

void RawImage::SetNativeSize() {
    // When no size is known for the texture, the rectangle is left as it is.
    if (auto size = Image::NativeSizeOf(texture_)) {
        RectTransform& rt = transform();
        // With both anchors at the same point the size delta is the size itself, not an addition
        // to a stretched span. A 256x128 texture with a uvRect of width 0.5 and height 1 gives
        // 128x128.
        rt.SetAnchorMax(rt.AnchorMin());
        rt.SetSizeDelta({size->x * uvRect_.width, size->y * uvRect_.height});
    }
}

void RawImage::AppendOwnItems(DrawList& list, const DrawContext& context) const {
    DrawItem& item = AddItem(list, DrawItem::Kind::Sprite, context);
    list.SetString(item.sprite, texture_);
    item.uv = uvRect_;
}

void RawImage::ApplyProperties(const nlohmann::json& properties) {
    Graphic::ApplyProperties(properties);
    PropertyReader p(properties, *this);
    texture_ = p.String("texture", texture_);
    // Has also makes sure that `properties` is an object holding the key, which the indexing below
    // relies on.
    if (p.Has("uvRect")) {
        const auto& v = properties["uvRect"];
        if (v.is_array() && v.size() == 4 &&
            std::all_of(v.begin(), v.end(), [](const nlohmann::json& e) { return e.is_number(); }))
            uvRect_ = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
        else
            p.Warn("uvRect", "is not [x, y, width, height]");
    }
}

}  // namespace engine
