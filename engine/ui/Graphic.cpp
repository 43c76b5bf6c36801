/*
 * Turns a graphic's colour, tint and rectangle into draw items, and animates the tint.
 * CrossFadeColor records a fade and wakes Update, which advances it each frame and sleeps once it
 * has ended. For drawing, the subclass appends its own items first, then the enabled shadow
 * components on the same object modify them.
 */
#include "engine/FrameDemand.h"
#include "engine/ui/Graphic.h"

#include "engine/render/Material.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TreeChanges.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PropertyReader.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UiRoles.h"

namespace engine {

Graphic::Graphic() { AsksForItsFrames(); }

void Graphic::SetRaycastTarget(bool value) {
    // An unchanged value returns early, so it does not force draw order and kept raycasts to be
    // worked out again.
    if (value == raycastTarget_) return;
    raycastTarget_ = value;
    TreeChanges::NoteStructureChanged();  // what the pointer can hit changed
}

void Graphic::SetTint(Color tint) {
    // A running fade must end here, or its next step would overwrite this tint.
    fade_.active = false;
    FrameDemand::Set(tint_, tint);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    if (!useAlpha) target.a = tint_.a;
    // This also keeps a zero duration out of the division in AdvanceFade.
    if (duration <= 0.0f) {
        SetTint(target);
        return;
    }
    // The fade starts from the tint as it is now, so one begun in the middle of another continues
    // without a jump.
    fade_ = {true, tint_, target, duration, 0.0f, ignoreTimeScale};
    WakeUpdate();
    FrameDemand::KeepRunning();
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(tint_.WithAlpha(alpha), duration, ignoreTimeScale, true);
}

// Only a fade needs the frame: without one the graphic sleeps until a fade starts.
void Graphic::Update() {
    AdvanceFade();
    if (!fade_.active) SleepUpdate();
}

void Graphic::AdvanceFade() {
    if (!fade_.active) return;
    fade_.elapsed += fade_.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Capped at 1 so a long frame ends exactly on the target: 0.05 s of a 0.2 s fade gives 0.25,
    // and 0.3 s gives 1.
    const float t = std::min(1.0f, fade_.elapsed / fade_.duration);
    FrameDemand::Set(tint_, Color::Lerp(fade_.from, fade_.to, t));
    if (t >= 1.0f) fade_.active = false;
    else FrameDemand::KeepRunning();
}

bool Graphic::Raycast(Vector2 canvasPoint) const { return transform().ContainsWorldPoint(canvasPoint); }

Canvas* Graphic::GetCanvas() const {
    // The search begins at the graphic's own object and passes over disabled canvases.
    for (GameObject* go = gameObject(); go; go = go->Parent())
        if (Canvas* c = go->GetComponent<Canvas>(); c && c->Enabled()) return c;
    return nullptr;
}

Color Graphic::DrawColor(const DrawContext& context) const {
    const Color own = material_ ? material_->Apply(color_) : color_;
    // Alphas multiply: 0.8 for the colour, 0.5 for the tint and 0.5 from the groups give 0.2.
    return {own.r * tint_.r, own.g * tint_.g, own.b * tint_.b, own.a * tint_.a * context.alpha};
}

DrawItem& Graphic::AddItem(DrawList& list, DrawItem::Kind kind, const DrawContext& context) const {
    DrawItem& item = list.items.emplace_back();
    item.kind = kind;
    transform().GetWorldCorners(item.corners);
    item.color = DrawColor(context);
    item.grey = context.grey;
    return item;
}

void Graphic::AppendDrawItems(DrawList& list, const DrawContext& context) const {
    // Marks where this graphic's items begin, so effects are not pointed at items of graphics
    // drawn earlier.
    const size_t first = list.items.size();
    AppendOwnItems(list, context);
    if (list.items.size() == first || !(UiRoles::OfObject(*gameObject()) & UiRoles::kShadow)) return;
    for (const auto& c : gameObject()->Components())
        if (UiRoles::OfEnabled(*c) & UiRoles::kShadow) static_cast<const Shadow*>(c.get())->ModifyItems(list, first);
}

void Graphic::ApplyProperties(const nlohmann::json& properties) {
    PropertyReader p(properties, *this);
    color_ = p.Colour("color", color_);
    // Goes through the setter so that a change is noted as a structure change.
    SetRaycastTarget(p.Bool("raycastTarget", raycastTarget_));
}

}  // namespace engine
