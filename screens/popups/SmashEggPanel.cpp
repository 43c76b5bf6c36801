/*
 * Shows the golden-egg screen with the coins and chips the record holds for it, and closes it
 * again. PushPanel opens it; Awake binds the widgets, then Start places the top bar, shows the
 * closed egg and calls OnEnter, which fills in the amounts. The close button and the bar's back
 * button share OnClickClosePanel.
 */
#include "screens/popups/SmashEggPanel.h"

#include "data/RecordManager.h"
#include "engine/Log.h"
#include "framework/helpers/StringHelper.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/sound/SoundManager.h"
#include "screens/widgets/TopBarHooks.h"

namespace screens {

using framework::UIManager;
using framework::UIPanelType;

SmashEggPanel* SmashEggPanel::PushPanel() {
    engine::GameObject* go = UIManager::Instance()->PushPanel(UIPanelType::SmashEggPanel, UIManager::EnsureComponent<SmashEggPanel>());
    if (!go) {
        engine::Log::Error("SmashEggPanel: the golden-egg screen could not be opened");
        return nullptr;
    }
    return go->GetComponent<SmashEggPanel>();
}

void SmashEggPanel::Awake() {
    FindObjs();
    InitUIEvent();
}

void SmashEggPanel::Start() {
    if (!canvasGroup) canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    // The callback keeps a Ref instead of a plain pointer, so a tap after the panel is destroyed
    // does nothing.
    _TopBar = TopBarHooks::PlaceBackTopBar(_topBarAddto, [self = engine::MakeRef(this)] {
        if (SmashEggPanel* panel = self.Get()) panel->OnClickClosePanel();
    });
    SwitchWithEggAndShell(false);
    OnEnter();
}

void SmashEggPanel::OnEnter() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1.0f);
    // Cleared on entering, so that AutoFinish may close the panel again.
    _finishing = false;
    const data::CashAsset& record = data::RecordManager::Instance().m_kCashAsset;
    if (_text_CoinNum) _text_CoinNum->SetText(framework::StringHelper::FormatCurrency(record.GoldenEggCoin));
    if (_text_ChipsNum) _text_ChipsNum->SetText(framework::StringHelper::FormatCurrency(record.GoldenEggChips));
}

void SmashEggPanel::SwitchWithEggAndShell(bool openClose) {
    if (_open) _open->SetActive(openClose);
    if (_close) _close->SetActive(!openClose);
}

void SmashEggPanel::OnCloseBtnClick() { OnClickClosePanel(); }

void SmashEggPanel::OnClickClosePanel() {
    // Marks the close as begun, so that a later AutoFinish does not ask for it a second time.
    _finishing = true;
    framework::SoundManager::Instance()->TryPlayCloseEffect();
    UIManager::Instance()->Close(UIPanelType::SmashEggPanel, true);
}

void SmashEggPanel::OnOpenBtnClick() { framework::SoundManager::Instance()->TryPlayClickEffect(); }

void SmashEggPanel::EnterAnimComplete() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetBlocksRaycasts(true);
}

void SmashEggPanel::AutoFinish() {
    if (!_finishing) UIManager::Instance()->Close(UIPanelType::SmashEggPanel, true);
}

}  // namespace screens
