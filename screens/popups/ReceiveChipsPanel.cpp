#include "screens/popups/ReceiveChipsPanel.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "data/CashAsset.h"
#include "data/RecordManager.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "framework/helpers/StringHelper.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/panels/UT_Helper.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/SysDefine.h"

namespace screens {

using framework::UIManager;

ReceiveChipsPanel* ReceiveChipsPanel::OpenReceivePanel(engine::Vector2 keyValuesUpdate, engine::Delegate<void()> onOverPanel) {
    engine::GameObject* go = UIManager::Instance()->OpenUI(framework::UIPanelType::ReceiveChipsPanel, UIManager::UIRoot());
    if (!go) {
        engine::Log::Error("ReceiveChipsPanel: the popup could not be opened; the reward is not booked");
        return nullptr;
    }
    auto* panel = go->GetOrAddComponent<ReceiveChipsPanel>();
    panel->BindWidgets();
    panel->onOverPanel = std::move(onOverPanel);
    panel->StartPanel(keyValuesUpdate);
    return panel;
}

void ReceiveChipsPanel::Awake() { BindWidgets(); }

void ReceiveChipsPanel::BindWidgets() {
    engine::GameObject* root = gameObject();
    if (!canvasGroup) canvasGroup = root->GetComponent<engine::CanvasGroup>();
    if (!uiTransContent) uiTransContent = root->Find("Content");
    engine::GameObject* content = uiTransContent.Get();
    if (!content) return;
    if (!uiText_detail)
        if (engine::GameObject* node = content->Find("Detail")) uiText_detail = node->GetComponent<engine::Text>();
    if (!uiGObj_coins) uiGObj_coins = content->Find("Icon/Coins");
    if (!uiGObj_chips) uiGObj_chips = content->Find("Icon/Chips");
    if (engine::GameObject* node = content->Find("ConfirmBtn"))
        if (auto* button = node->GetComponent<engine::Button>())
            if (!button->onClick.Contains(engine::Delegate<void()>::Bind(this, &ReceiveChipsPanel::OnClickConfirmBtn)))
                button->onClick.Add(engine::Delegate<void()>::Bind(this, &ReceiveChipsPanel::OnClickConfirmBtn));
}

int ReceiveChipsPanel::TruncateToInt(float value) {
    if (!std::isfinite(value)) return 0;
    const double whole = std::trunc(static_cast<double>(value));
    return static_cast<int>(std::clamp(whole, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

void ReceiveChipsPanel::StartPanel(engine::Vector2 kv) {
    framework::SoundManager::Instance()->TryPlayEffect(framework::SysDefine::Audio_Achieve);
    const int kind = TruncateToInt(kv.x);
    const int amount = TruncateToInt(kv.y);
    const bool chips = kind != kKindCoins;
    ShowKindIcon(chips);
    // The record keeps no coin balance: a coin reward is only shown.
    if (chips) BookChips(amount);
    if (engine::Text* detail = uiText_detail.Get()) detail->SetText(framework::StringHelper::FormatCurrency(amount));
    data::RecordManager::Instance().WriteRecord();
}

void ReceiveChipsPanel::ShowKindIcon(bool chips) {
    framework::UT_Helper::SetActive(uiGObj_coins.Get(), !chips);
    framework::UT_Helper::SetActive(uiGObj_chips.Get(), chips);
}

// The reward goes straight into the record, without the chips message: counters already on
// screen keep their value until their next refresh. A negative amount would take chips without
// the record's checks, so it is refused; the balance stays within the record's limit.
void ReceiveChipsPanel::BookChips(int amount) {
    if (amount < 0) {
        engine::Log::Warning("ReceiveChipsPanel: a negative reward of " + std::to_string(amount) + " chips is not booked");
        return;
    }
    int64_t& balance = data::RecordManager::Instance().m_kCashAsset.Chips;
    balance = std::min<int64_t>(balance + amount, data::CashAsset::kMaxChips);
}

void ReceiveChipsPanel::OnClickConfirmBtn() {
    // A second tap before the popup is gone must not run the callback again.
    if (confirmed_) return;
    confirmed_ = true;
    const engine::Delegate<void()> callback = std::move(onOverPanel);
    onOverPanel = {};
    callback();
    // Gone for the player at once; the object itself goes at the end of the frame, after the
    // button that called here has finished its click.
    gameObject()->SetActive(false);
    engine::Object::Destroy(gameObject());
}

}  // namespace screens
