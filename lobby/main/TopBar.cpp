/*
 * Fills the lobby's top strip from the player's record and turns its buttons into shop, settings
 * or back actions. LoadTopBar opens the layout, stores the bar's type and back handler, then runs
 * Init, which finds the widgets and draws the first values. After that, record messages drive the
 * bar: a chips change runs a count whose steps go through SetChips, and a power-up change rewrites
 * its text. _newChips holds the number on display, not the record's total, while a count runs.
 */
#include "lobby/main/TopBar.h"

#include "data/RecordManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/helpers/DecimalText.h"
#include "framework/helpers/StringHelper.h"
#include "framework/managers/MessageCenter.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/panels/UT_Helper.h"
#include "framework/sound/SoundManager.h"
#include "lobby/shop/ShopPanel.h"

namespace lobby {

using framework::MessageCenter;
using framework::MessageType;

TopBar* TopBar::LoadTopBar(engine::GameObject* parent, TopBarType setMainSacene, std::function<void()> delegateOnClickBackBtnFrom) {
    engine::GameObject* view = framework::UIManager::Instance()->OpenUI(framework::UIPanelType::TopBar, parent);
    TopBar* bar = view ? view->GetOrAddComponent<TopBar>() : nullptr;
    if (!bar) {
        engine::Log::Error("TopBar: the layout " + framework::UIPanelType::TopBar.prefabName + " could not be opened");
        return nullptr;
    }
    view->Rect().SetLocalScale({1, 1});
    view->Rect().SetAnchoredPosition({0, 0});
    // Type and handler go in before Init, which reads topBarType to choose the visible button.
    bar->topBarType = setMainSacene;
    bar->delegateOnClickBackBtn = std::move(delegateOnClickBackBtnFrom);
    bar->Init();
    return bar;
}

void TopBar::Awake() {
    MessageCenter::AddMsgListener(MessageType::MsgInfo_CashAsset_ChipsChange,
                                  MessageCenter::DelMessageDelivery::Bind(this, &TopBar::Delegate_ChipsChange));
    MessageCenter::AddMsgListener(MessageType::MsgInfo_CashAsset_PowerUpsChange,
                                  MessageCenter::DelMessageDelivery::Bind(this, &TopBar::OnPowerUpsMessage));
}

// Takes off the two listeners that Awake added, naming the same object and methods. A listener
// added there needs its removal here, or messages could reach a destroyed bar.
void TopBar::OnDestroy() {
    MessageCenter::RemoveMsgListener(MessageType::MsgInfo_CashAsset_ChipsChange,
                                     MessageCenter::DelMessageDelivery::Bind(this, &TopBar::Delegate_ChipsChange));
    MessageCenter::RemoveMsgListener(MessageType::MsgInfo_CashAsset_PowerUpsChange,
                                     MessageCenter::DelMessageDelivery::Bind(this, &TopBar::OnPowerUpsMessage));
}

void TopBar::Init() {
    FindObjs();
    // Init can run again on the same bar; the flag keeps the click handlers from being registered
    // twice.
    if (!bound_) {
        InitUIEvent();
        bound_ = true;
    }
    // Type None matches neither test, so both buttons are hidden.
    if (_setting) framework::UT_Helper::SetActive(_setting->gameObject(), topBarType == TopBarType::Setting);
    if (_goBackBtn) framework::UT_Helper::SetActive(_goBackBtn->gameObject(), topBarType == TopBarType::Back);
    FreshUpgradeProcess(-1);
    SetChips(data::RecordManager::Instance().m_kCashAsset.Chips);
    FreshPowerInventoryInfo(nullptr);
}

void TopBar::SetChips(int64_t value) {
    _newChips = value;
    // "{0:N0}": digits grouped by thousands, no decimals.
    if (_chipsInventory) _chipsInventory->SetText(framework::StringHelper::FormatCurrency(value, false));
}

void TopBar::Delegate_ChipsChange(const framework::KeyValuesUpdate* kv) {
    const int64_t target = data::RecordManager::Instance().m_kCashAsset.Chips;
    // A count still running ends here; the new one starts from what the player sees now.
    chipsCount_.Kill();
    // Without an update object the new total appears at once, with no count.
    if (!kv) {
        SetChips(target);
        return;
    }
    const int64_t from = _newChips;
    chipsCount_ = engine::Tweens::Value(this, 0.0f, 1.0f, kChipsCountSeconds, [this, from, target](float t) {
        // Half a unit is added away from zero because the cast truncates: from 100 to 200 at t =
        // 0.256 gives 25.6 + 0.5, cut to 26, so 126 shows; from 200 to 100 it gives -26, so 174
        // shows.
        const auto step = static_cast<int64_t>(static_cast<double>(target - from) * t + (target >= from ? 0.5 : -0.5));
        // The last step writes the target itself, since a double cannot hold every 64-bit
        // difference exactly.
        SetChips(t >= 1.0f ? target : from + step);
    });
}

void TopBar::FreshUpgradeProcess(float animTime) {
    const auto& record = data::RecordManager::Instance();
    if (_levelText) _levelText->SetText("Lv." + std::to_string(record.m_kCashAsset.PlayerLevel));
    const float target = record.GetLevelProgess();
    if (!_fill) return;
    // An earlier fill animation has to stop first, or it would go on writing over the new amount.
    levelFill_.Kill();
    // Zero or less, such as the -1 from Init, sets the bar without animation.
    if (animTime <= 0) _fill->SetFillAmount(target);
    else levelFill_ = engine::Tweens::FillAmount(_fill, target, animTime);
}

void TopBar::FreshPowerInventoryInfo(const framework::KeyValuesUpdate*) {
    if (_powerInventory)
        _powerInventory->SetText(framework::StringHelper::FormatCurrency(data::RecordManager::Instance().GetPowerUpsAmount(), false));
}

void TopBar::OnAddChipsBtnClick() {
    framework::SoundManager::Instance()->TryPlayClickEffect();
    ShopPanel::OpenShopPanel(ShopType::Chip, {});
}

void TopBar::OnAddPowerBtnClick() {
    framework::SoundManager::Instance()->TryPlayClickEffect();
    ShopPanel::OpenShopPanel(ShopType::PowerUps, {});
}

void TopBar::OnSettingClick() {
    if (topBarType != TopBarType::Setting) return;
    framework::SoundManager::Instance()->TryPlayClickEffect();
    framework::UIManager::Instance()->OpenUI(framework::UIPanelType::SettingPanel);
}

void TopBar::OnGoBackBtnClick() {
    framework::SoundManager::Instance()->TryPlayClickEffect();
    // The handler is optional; without one a tap just plays the sound.
    if (delegateOnClickBackBtn) delegateOnClickBackBtn();
}

}  // namespace lobby
