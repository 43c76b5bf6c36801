/*
 * Combines nested group settings into one effect per object. The lookup recurses to the parent,
 * folds the object's own groups into that result and keeps it on the object, stamped with the
 * group generation. The setters note a change only when a value really differs, which keeps those
 * stamps useful.
 */
#include "engine/FrameDemand.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/TreeChanges.h"
#include "engine/ui/PropertyReader.h"
#include "engine/ui/UiRoles.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    const float clamped = std::clamp(alpha, 0.0f, 1.0f);
    // Compared after clamping, so setting 1.5 on a group already at 1 changes nothing.
    if (clamped == alpha_) return;
    alpha_ = clamped;
    TreeChanges::NoteGroupsChanged();
}

void CanvasGroup::SetInteractable(bool value) {
    if (value == interactable_) return;
    interactable_ = value;
    TreeChanges::NoteGroupsChanged();
}

// What the pointer can hit changes with these two.
void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (value == blocksRaycasts_) return;
    blocksRaycasts_ = value;
    TreeChanges::NoteStructureChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (value == ignoreParentGroups_) return;
    ignoreParentGroups_ = value;
    TreeChanges::NoteStructureChanged();
}

CanvasGroup::Effect CanvasGroup::Combine(const Effect& inherited, const GameObject& go) {
    if (!(UiRoles::OfObject(go) & UiRoles::kCanvasGroup)) return inherited;
    Effect e = inherited;
    for (const auto& c : go.Components()) {
        if (!(UiRoles::OfEnabled(*c) & UiRoles::kCanvasGroup)) continue;
        const auto* g = static_cast<const CanvasGroup*>(c.get());
        // The reset comes before this group's own values, so they still count: inherited alpha 0.5
        // with own alpha 0.8 gives 0.8, not 0.4. It also drops groups folded earlier from the same
        // object.
        if (g->ignoreParentGroups_) e = Effect{};
        e.alpha *= g->alpha_;
        e.interactable = e.interactable && g->interactable_;
        e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts_;
    }
    return e;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject* go) {
    if (!go) return {};
    const TreeChanges* changes = TreeChanges::Current();
    // Without change tracking there is no generation to check a kept effect against, so the whole
    // chain is folded afresh.
    if (!changes) return Combine(EffectOn(go->Parent()), *go);
    GameObject::UiState& kept = go->Ui();
    // Recursion stops at the first ancestor whose stamp is current, so siblings asked after a
    // change share their parent's refreshed effect.
    if (kept.groupGeneration != changes->GroupGeneration()) {
        const Effect e = Combine(EffectOn(go->Parent()), *go);
        kept.groupAlpha = e.alpha;
        kept.groupInteractable = e.interactable;
        kept.groupBlocksRaycasts = e.blocksRaycasts;
        kept.groupGeneration = changes->GroupGeneration();
    }
    return {kept.groupAlpha, kept.groupInteractable, kept.groupBlocksRaycasts};
}

void CanvasGroup::ApplyProperties(const nlohmann::json& properties) {
    PropertyReader p(properties, *this);
    SetAlpha(p.Float("alpha", alpha_));
    SetInteractable(p.Bool("interactable", interactable_));
    SetBlocksRaycasts(p.Bool("blocksRaycasts", blocksRaycasts_));
    SetIgnoreParentGroups(p.Bool("ignoreParentGroups", ignoreParentGroups_));
}

}  // namespace engine
