#pragma once
// Base of everything the UI kit draws (images, raw images, texts). A graphic has a colour set by
// the game and a separate tint owned by the kit (selectable transitions, toggle fades); what is
// drawn is colour x tint x the enclosing canvas groups' alpha. A graphic that is a raycast
// target can be hit by the pointer; the event system finds the topmost one.
// Graphics draw only below a Canvas; the UI system walks the canvases in order each frame.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/FrameDemand.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

class Canvas;
class Material;

class Graphic : public Component, public Drawable {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { FrameDemand::Set(color_, color); }
    // Sets only the alpha of the colour (fades).
    void SetAlpha(float alpha) { FrameDemand::Set(color_.a, alpha); }

    // The material drawn with (null: the default one); see engine/render/Material.h.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { FrameDemand::Set(material_, std::move(material)); }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value);

    // The kit's tint, multiplied into the colour.
    Color Tint() const { return tint_; }
    void SetTint(Color tint);
    // Moves the tint to `target` over `duration` seconds (0: at once), on unscaled time unless
    // `ignoreTimeScale` is false. With `useAlpha` false the tint's alpha is kept.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale = true, bool useAlpha = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale = true);

    // True when the canvas point lies on this graphic (its rectangle by default).
    virtual bool Raycast(Vector2 canvasPoint) const;
    // Resizes the rectangle to the content's own size, when the graphic has one.
    virtual void SetNativeSize() {}
    // Preferred size for layout groups (0 when the graphic has no content size).
    virtual float PreferredWidth() const { return 0.0f; }
    virtual float PreferredHeight() const { return 0.0f; }

    // The canvas this graphic draws on (nearest enclosing enabled canvas), or null.
    Canvas* GetCanvas() const;

    // Drawable: appends this graphic's items, with its shadow/outline effects.
    void AppendDrawItems(DrawList& list, const DrawContext& context) const final;

    // Reads "color" and "raycastTarget".
    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    Graphic();
    // Advances a colour fade; with none running the graphic leaves the Update list until the next
    // CrossFadeColor (a subclass that overrides Update does not call this one).
    void Update() override;

    // Appends the graphic's own items (no effects).
    virtual void AppendOwnItems(DrawList& list, const DrawContext& context) const = 0;
    // The colour to draw with: colour x tint, alpha multiplied by the canvas groups.
    Color DrawColor(const DrawContext& context) const;
    // A new item of `kind` covering the rectangle (world corners) with the draw colour.
    DrawItem& AddItem(DrawList& list, DrawItem::Kind kind, const DrawContext& context) const;

private:
    void AdvanceFade();

    Color color_ = Color::White();
    Color tint_ = Color::White();
    std::shared_ptr<Material> material_;
    bool raycastTarget_ = true;

    struct Fade {
        bool active = false;
        Color from, to;
        float duration = 0, elapsed = 0;
        bool unscaled = true;
    } fade_;
};

}  // namespace engine
