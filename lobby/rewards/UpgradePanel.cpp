/*
 * Pays the reward of a level-up and shows it in a popup. TryOpenPanel asks the record whether a
 * level is due, keeps the caller's action and opens the panel. Start, or TryOpenPanel itself when
 * the panel has already started, then reaches PayAndShow through ShowLevelUp. The close button
 * runs the kept action and closes the popup. The action and the sum of chips paid sit in
 * per-engine state, so they do not depend on a panel being open.
 */
#include "lobby/rewards/UpgradePanel.h"

#include "data/RecordManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/helpers/SomeExtend.h"
#include "framework/helpers/StringHelper.h"
#include "framework/managers/MessageCenter.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/panels/UT_Helper.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/SysDefine.h"
#include "lobby/rewards/LevelUpPowerupsConfig.h"

namespace lobby {

namespace {
// What UpgradePanel keeps for the life of the engine.
struct UpgradePanelState {
    // Empty unless a popup is waiting to be closed; whoever runs it takes it out first.
    std::function<void()> overPanelEvent;
    // Grows with each PayAndShow and goes back to zero when TakeChipsPaid reads it.
    int64_t chipsPaid = 0;
};
UpgradePanelState& KeptUpgradePanel() { return engine::Engine::Local<UpgradePanelState>(); }
}  // namespace

std::function<void()>& UpgradePanel::overPanelEvent() { return KeptUpgradePanel().overPanelEvent; }
int64_t& UpgradePanel::chipsPaid() { return KeptUpgradePanel().chipsPaid; }

using framework::UIManager;
using framework::UIPanelType;

bool UpgradePanel::TryOpenPanel(std::function<void()> overPanel) {
    if (!data::RecordManager::Instance().CheckUpgrageProcess()) {
        framework::SomeExtend::MyInvoke(overPanel);
        return false;
    }
    overPanelEvent() = std::move(overPanel);
    engine::GameObject* view = UIManager::Instance()->OpenUI(UIPanelType::UpgradePanel, UIManager::EnsureComponent<UpgradePanel>());
    auto* panel = view ? view->GetComponent<UpgradePanel>() : nullptr;
    if (!panel) {
        // The level was raised all the same; the caller's flow must not stop behind a missing popup.
        engine::Log::Error("UpgradePanel: the level-up popup could not be opened");
        // A moved-from std::function has an unspecified value, so the slot is emptied explicitly
        // before the action runs.
        auto action = std::move(overPanelEvent());
        overPanelEvent() = {};
        framework::SomeExtend::MyInvoke(action);
        return false;
    }
    // The popup still open from a level-up just before is used again: it pays and shows this
    // level as well (a new popup does so on its first frame).
    panel->inClosing = false;
    // A panel whose Start has not run yet is left alone here: Start will pay, and paying now as
    // well would give the same level's reward twice.
    if (panel->started_) panel->ShowLevelUp();
    return true;
}

void UpgradePanel::Awake() {
    FindObjs();
    InitUIEvent();
}

void UpgradePanel::Start() {
    started_ = true;
    ShowLevelUp();
}

void UpgradePanel::ShowLevelUp() {
    framework::SoundManager::Instance()->TryPlayEffect(framework::SysDefine::Audio_LevelUp);
    PayAndShow();
}

int64_t UpgradePanel::TakeChipsPaid() {
    // Reading also resets: after level-ups to 5 and 6 this returns 10 + 12 = 22, and a second call
    // returns 0.
    const int64_t paid = chipsPaid();
    chipsPaid() = 0;
    return paid;
}

void UpgradePanel::PayAndShow() {
    data::RecordManager& record = data::RecordManager::Instance();
    // The level has already been raised by CheckUpgrageProcess, so this is the new level; reaching
    // 7 pays 14 chips.
    const int level = record.m_kCashAsset.PlayerLevel;
    const std::vector<data::ObjectType> kinds = LevelUpPowerupsConfig::GetPowerups(1);
    const int64_t chips = ChipsForLevel(level);
    record.AddChips(chips, false);
    chipsPaid() += chips;
    if (_text_newLv) _text_newLv->SetText(framework::StringHelper::FormatCurrency(static_cast<int64_t>(level)));
    if (_text_chips) _text_chips->SetText(framework::StringHelper::FormatCurrency(chips));
    // front() needs at least one kind in the list. The icon and the count describe the first kind,
    // while the loop below pays whatever kinds the list holds.
    if (_powerUps_Icon1) framework::UT_Helper::ChangeSpriteOfImage(_powerUps_Icon1, framework::UT_Helper::GetPathOfObject(kinds.front()), false);
    if (_powerUps_Text1) _powerUps_Text1->SetText(std::to_string(kPowerupsPerLevel));
    for (data::ObjectType kind : kinds) record.PutInPowerupsInInventory(kind, kPowerupsPerLevel, false);
}

void UpgradePanel::OnButtonCloseClick() {
    // A second tap during the closing animation must not run the action again.
    if (inClosing) return;
    inClosing = true;
    framework::SoundManager::Instance()->TryPlayEffect(framework::SysDefine::Audio_Click);
    auto action = std::move(overPanelEvent());
    overPanelEvent() = {};
    framework::SomeExtend::MyInvoke(action);
    // The rewards went into the record when the popup was shown; this panel announces them here,
    // when it is closed.
    framework::MessageCenter::SendMessage(framework::MessageType::MsgInfo_CashAsset_ChipsChange);
    framework::MessageCenter::SendMessage(framework::MessageType::MsgInfo_CashAsset_PowerUpsChange);
    UIManager::Instance()->Close(UIPanelType::UpgradePanel, true);
}

}  // namespace lobby
