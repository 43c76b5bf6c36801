/*
 * Shows one countdown node at a time, each with a shrinking pop-in, and keeps the ready node apart
 * from the other four. OpenCountDownUI binds the nodes, and a node that was not found is skipped.
 */
#include "screens/play/CountDownUI.h"

#include "engine/tween/Tweens.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/sound/SoundManager.h"

namespace screens {

using framework::UIManager;
using framework::UIPanelType;

CountDownUI* CountDownUI::OpenCountDownUI() {
    engine::GameObject* go = UIManager::Instance()->OpenUI(UIPanelType::CountDownUI, UIManager::EnsureComponent<CountDownUI>());
    if (!go) return nullptr;
    auto* ui = go->GetComponent<CountDownUI>();
    ui->FindObjs();
    return ui;
}

void CountDownUI::PlayCountDown(int step) {
    if (_readly) _readly->SetActive(false);
    struct StepLook {
        const char* sound;
        engine::GameObject* node;
    };
    // The position in the table is the step number. It is built on each call because the nodes
    // belong to this instance.
    const StepLook steps[] = {{"321go3", _countdown3}, {"321go2", _countdown2}, {"321go1", _countdown1}, {"go", _countdown_go}};
    if (step < 0 || step > 3) return;
    const StepLook& look = steps[step];
    framework::SoundManager::Instance()->TryPlayEffect(look.sound);
    // The node is scaled up before it is activated, so it does not flash at its final size.
    PopIn(look.node);
    ShowOnly(look.node);
}

void CountDownUI::ShowReady() {
    // No node equals null, so this hides all four countdown nodes.
    ShowOnly(nullptr);
    if (_readly) _readly->SetActive(true);
    PopIn(_readly);
}

// Looks like step 3 of PlayCountDown but plays no sound.
void CountDownUI::ShowGo() {
    if (_readly) _readly->SetActive(false);
    PopIn(_countdown_go);
    ShowOnly(_countdown_go);
}

void CountDownUI::Close() { UIManager::Instance()->Close(UIPanelType::CountDownUI, true); }

void CountDownUI::ShowOnly(engine::GameObject* shown) {
    for (engine::GameObject* node : {_countdown3, _countdown2, _countdown1, _countdown_go})
        if (node) node->SetActive(node == shown);
}

void CountDownUI::PopIn(engine::GameObject* node) {
    if (!node) return;
    node->Rect().SetLocalScale({4, 4});
    engine::Tweens::Scale(&node->Rect(), 1.0f, kPopInSeconds);
}

}  // namespace screens
