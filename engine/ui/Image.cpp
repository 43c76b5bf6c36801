/*
 * Turns the image's settings into a sprite draw item and supplies the sprite's native size for
 * preferred sizes and aspect fitting. Each image keeps the size it was given together with the
 * generation it was read under. Raising the one shared generation makes all kept sizes stale at
 * once, without visiting the images; each asks the provider again when its size is next needed.
 */
#include "engine/FrameDemand.h"
#include "engine/ui/Image.h"

#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/ui/PropertyReader.h"

namespace engine {
namespace {
// The provider, held per engine: a new engine knows no sizes until its renderer installs one.
struct SizeProvider {
    Image::NativeSizeProvider provider;
};
Image::NativeSizeProvider& Provider() { return Engine::Local<SizeProvider>().provider; }

// Bumped whenever the sizes images keep may be stale (one count for the process: it only grows,
// so a size kept under an earlier provider is never taken for a current one).
uint64_t& NativeSizeGeneration() {
    static uint64_t generation = 1;
    return generation;
}

// The largest rectangle of the sprite's aspect centred (by pivot) in `rect`.
Rect FitAspect(Rect rect, Vector2 nativeSize, Vector2 pivot) {
    // An empty sprite or rectangle has no usable ratio, so the rectangle comes back unchanged and
    // nothing is divided by zero.
    if (nativeSize.x <= 0 || nativeSize.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    const float spriteRatio = nativeSize.x / nativeSize.y;
    const float rectRatio = rect.width / rect.height;
    Rect out = rect;
    // The wider shape is limited by the width, the narrower by the height. A 200 by 100 sprite in
    // a 100 by 100 rectangle gets height 50, and with pivot.y 0.5 it moves up by 25, half of the
    // height left over.
    if (spriteRatio > rectRatio) {
        out.height = rect.width / spriteRatio;
        out.y += (rect.height - out.height) * pivot.y;
    } else {
        out.width = rect.height * spriteRatio;
        out.x += (rect.width - out.width) * pivot.x;
    }
    return out;
}
}  // namespace

void Image::SetNativeSizeProvider(NativeSizeProvider provider) {
    Provider() = std::move(provider);
    ForgetNativeSizes();
}

std::optional<Vector2> Image::NativeSizeOf(std::string_view sprite) {
    // Calling an empty std::function would throw, so a missing provider is answered with no size.
    if (sprite.empty() || !Provider()) return std::nullopt;
    return Provider()(sprite);
}

void Image::ForgetNativeSizes() { ++NativeSizeGeneration(); }

void Image::SetSprite(std::string sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    // Generations start at 1 and only grow, so 0 never matches and the new sprite's size is asked
    // for on next use.
    nativeSizeGeneration_ = 0;
    FrameDemand::MarkDirty();
}

std::optional<Vector2> Image::NativeSize() const {
    if (nativeSizeGeneration_ != NativeSizeGeneration()) {
        // A missing answer is kept as well: an unknown sprite is not asked about again until the
        // generation or the sprite changes.
        nativeSize_ = NativeSizeOf(sprite_);
        nativeSizeGeneration_ = NativeSizeGeneration();
    }
    return nativeSize_;
}

void Image::SetFillAmount(float amount) { FrameDemand::Set(fillAmount_, std::clamp(amount, 0.0f, 1.0f)); }

void Image::SetNativeSize() {
    if (auto size = NativeSize()) {
        RectTransform& rt = transform();
        // Once both anchors coincide, the size delta is the full size and no longer an addition to
        // the parent's stretch.
        rt.SetAnchorMax(rt.AnchorMin());
        rt.SetSizeDelta(*size);
    }
}

float Image::PreferredWidth() const {
    auto size = NativeSize();
    return size ? size->x : 0.0f;
}

float Image::PreferredHeight() const {
    auto size = NativeSize();
    return size ? size->y : 0.0f;
}

void Image::AppendOwnItems(DrawList& list, const DrawContext& context) const {
    DrawItem& item = AddItem(list, DrawItem::Kind::Sprite, context);
    list.SetString(item.sprite, sprite_);
    item.imageType = type_;
    item.fillMethod = fillMethod_;
    item.fillAmount = fillAmount_;
    item.fillOrigin = fillOrigin_;
    item.fillClockwise = fillClockwise_;
    item.grey = grey_ || context.grey;
    item.preserveAspect = preserveAspect_;
    // The fit is made in local space before the world matrix is applied, so rotation and scale act
    // on the fitted rectangle. Without a native size the item's corners are left as they were.
    if (preserveAspect_ && (type_ == ImageType::Simple || type_ == ImageType::Filled)) {
        if (auto native = NativeSize()) {
            const RectTransform& rt = transform();
            const Rect fitted = FitAspect(rt.LocalRect(), *native, rt.Pivot());
            const Matrix2D m = rt.WorldMatrix();
            item.corners[0] = m.Apply({fitted.x, fitted.y});
            item.corners[1] = m.Apply({fitted.x, fitted.y + fitted.height});
            item.corners[2] = m.Apply({fitted.x + fitted.width, fitted.y + fitted.height});
            item.corners[3] = m.Apply({fitted.x + fitted.width, fitted.y});
        }
    }
}

void Image::ApplyProperties(const nlohmann::json& properties) {
    Graphic::ApplyProperties(properties);
    PropertyReader p(properties, *this);
    SetSprite(p.String("sprite", sprite_));
    type_ = p.Enum("imageType", type_,
                   {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Tiled", ImageType::Tiled},
                    {"Filled", ImageType::Filled}});
    fillMethod_ = p.Enum("fillMethod", fillMethod_,
                         {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical},
                          {"Radial90", FillMethod::Radial90}, {"Radial180", FillMethod::Radial180},
                          {"Radial360", FillMethod::Radial360}});
    SetFillAmount(p.Float("fillAmount", fillAmount_));
    fillOrigin_ = std::clamp(p.Int("fillOrigin", fillOrigin_), 0, 3);
    fillClockwise_ = p.Bool("fillClockwise", fillClockwise_);
    preserveAspect_ = p.Bool("preserveAspect", preserveAspect_);
    grey_ = p.Bool("grey", grey_);
    // This comes after the sprite has been read, because the size taken is that of the sprite just
    // set.
    if (p.Bool("setNativeSize", false)) SetNativeSize();
}

}  // namespace engine
