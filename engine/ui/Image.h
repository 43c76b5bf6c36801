#pragma once
// A picture from the sprite catalogue (or, with no sprite, a plain rectangle of its colour).
// Types: Simple (stretched, or fitted keeping its aspect with preserveAspect), Sliced and Tiled
// (the renderer draws the borders/tiles), Filled (only `fillAmount` of it, by `fillMethod` from
// `fillOrigin`, clockwise or not, for radial fills). The grey flag draws it desaturated (the
// grey material). Native sizes come from a provider the sprite catalogue installs; without one,
// or for an unknown sprite, SetNativeSize changes nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/FrameDemand.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    using NativeSizeProvider = std::function<std::optional<Vector2>(std::string_view sprite)>;
    static void SetNativeSizeProvider(NativeSizeProvider provider);
    static std::optional<Vector2> NativeSizeOf(std::string_view sprite);
    // Drops the native sizes images keep (the provider's answers may have changed: a new
    // provider, the catalogue reloaded).
    static void ForgetNativeSizes();

    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string sprite);
    // The native size of this image's sprite, asked of the provider once per sprite.
    std::optional<Vector2> NativeSize() const;

    ImageType Type() const { return type_; }
    void SetType(ImageType type) { FrameDemand::Set(type_, type); }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { FrameDemand::Set(fillMethod_, method); }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { FrameDemand::Set(fillOrigin_, origin); }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { FrameDemand::Set(fillClockwise_, clockwise); }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { FrameDemand::Set(preserveAspect_, value); }
    // The grey material.
    bool Grey() const { return grey_; }
    void SetGrey(bool grey) { FrameDemand::Set(grey_, grey); }

    void SetNativeSize() override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;

    // Reads "sprite", "imageType", "fillMethod", "fillAmount", "fillOrigin", "fillClockwise",
    // "preserveAspect", "grey", "setNativeSize" besides the graphic's properties.
    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void AppendOwnItems(DrawList& list, const DrawContext& context) const override;

private:
    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    bool grey_ = false;
    mutable std::optional<Vector2> nativeSize_;
    mutable uint64_t nativeSizeGeneration_ = 0;  // 0: not asked yet
};

}  // namespace engine
