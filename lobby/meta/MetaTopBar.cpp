/*
 * Opens a top bar under the given parent and attaches the caller's action to its back button,
 * stopping quietly when the parent, bar or button is missing.
 */
#include "lobby/meta/MetaTopBar.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"

namespace lobby {

void MetaTopBar::LoadBack(engine::RectTransform* parent, engine::Delegate<void()> back) {
    if (!parent) return;
    engine::GameObject* bar = framework::UIManager::Instance()->OpenUI(framework::UIPanelType::TopBar, parent->gameObject());
    engine::GameObject* node = bar ? bar->FindDescendant("BackBtn") : nullptr;
    // The action is moved into the button, which holds it from here on.
    if (auto* button = node ? node->GetComponent<engine::Button>() : nullptr) button->onClick.Add(std::move(back));
}

}  // namespace lobby
