#pragma once
// A whole texture (by resource name) drawn into the rectangle, optionally only the part `uvRect`
// (0-1 fractions of the texture) of it.
#include <string>

#include "engine/FrameDemand.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    const std::string& Texture() const { return texture_; }
    void SetTexture(std::string texture) { FrameDemand::Set(texture_, std::move(texture)); }
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect uv) { FrameDemand::Set(uvRect_, uv); }

    void SetNativeSize() override;

    // Reads "texture" and "uvRect" ([x, y, w, h]) besides the graphic's properties.
    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void AppendOwnItems(DrawList& list, const DrawContext& context) const override;

private:
    std::string texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
