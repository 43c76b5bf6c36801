#include "engine/FrameDemand.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/PropertyReader.h"
#include "engine/ui/UiRoles.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) { FrameDemand::Set(alpha_, std::clamp(alpha, 0.0f, 1.0f)); }

CanvasGroup::Effect CanvasGroup::Combine(const Effect& inherited, const GameObject& go) {
    Effect e = inherited;
    for (const auto& c : go.Components()) {
        if (!(UiRoles::OfEnabled(*c) & UiRoles::kCanvasGroup)) continue;
        const auto* g = static_cast<const CanvasGroup*>(c.get());
        if (g->ignoreParentGroups_) e = Effect{};
        e.alpha *= g->alpha_;
        e.interactable = e.interactable && g->interactable_;
        e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts_;
    }
    return e;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject* go) {
    if (!go) return {};
    return Combine(EffectOn(go->Parent()), *go);
}

void CanvasGroup::ApplyProperties(const nlohmann::json& properties) {
    PropertyReader p(properties, *this);
    SetAlpha(p.Float("alpha", alpha_));
    interactable_ = p.Bool("interactable", interactable_);
    blocksRaycasts_ = p.Bool("blocksRaycasts", blocksRaycasts_);
    ignoreParentGroups_ = p.Bool("ignoreParentGroups", ignoreParentGroups_);
}

}  // namespace engine
