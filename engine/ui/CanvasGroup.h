#pragma once
// Settings for a whole subtree: its alpha multiplies into everything drawn below it; with
// `interactable` false no selectable below it reacts; with `blocksRaycasts` false nothing below
// it can be hit by the pointer (the pointer reaches what lies behind). Groups nest: alphas
// multiply and any group saying no wins, up to a group that ignores its parent groups.
#include "engine/FrameDemand.h"
#include "engine/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to 0..1
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value);
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value);

    // The combined effect of the active, enabled groups on `go` and its ancestors. Each object
    // keeps the effect it inherits until a group changes, is added, removed, enabled or
    // disabled, or the tree changes shape (TreeChanges' group generation), so asking costs one
    // look at the object when nothing changed, and the parent's kept effect otherwise.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect EffectOn(const GameObject* go);
    // Folds one object's groups into an effect built from the root downwards (a group that
    // ignores its parents starts again from no effect).
    static Effect Combine(const Effect& inherited, const GameObject& go);

    // Reads "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups".
    void ApplyProperties(const nlohmann::json& properties) override;

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
