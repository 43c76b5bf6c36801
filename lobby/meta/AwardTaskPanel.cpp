/*
 * Shows a finished goal's reward and pays out its chips on confirmation. An update's goal id leads
 * to a row of the achievement table, which supplies the texts, the kind of reward and the amount.
 * FillWithGoal adds that amount to a running total, and OnClickClose credits the chips total and
 * closes the popup.
 */
#include "lobby/meta/AwardTaskPanel.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/CSVManager.h"
#include "data/RecordManager.h"
#include "engine/Math.h"
#include "framework/helpers/StringHelper.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/panels/UT_Helper.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/SysDefine.h"
#include "lobby/meta/Payload.h"

namespace lobby {

const framework::CtrlBinder<AwardTaskPanel>& AwardTaskPanel::Binder() {
    using P = AwardTaskPanel;
    static const auto binder = framework::CtrlBinder<P>("AwardTaskPanel", "Prefabs/UIPanel/AwardTaskPanel")
                                   .Node<engine::RectTransform>(&P::uiTransContent, "Content")
                                   .Node(&P::uiText_Title, "Content/Title")
                                   .Node(&P::uiText_detail, "Content/Detail")
                                   .Node(&P::uiObjAwardCoin, "Content/Rewards/Coin")
                                   .Node(&P::uiText_coin, "Content/Rewards/Coin/Value")
                                   .Node(&P::uiObjAwardChips, "Content/Rewards/Chips")
                                   .Node(&P::uiText_chips, "Content/Rewards/Chips/Value")
                                   .Node(&P::uiObjConfirmBtn, "Content/ConfirmBtn")
                                   .Click(&P::confirmBtn, "Content/ConfirmBtn", &P::OnClickClose)
                                   .Click(&P::shareBtn, "Content/ShareBtn", &P::OnClickShare);
    return binder;
}

void AwardTaskPanel::Awake() {
    Bind();
    _delegateFillInfo = framework::MessageCenter::DelMessageDelivery::Bind(this, &AwardTaskPanel::Delegate_FillInfo);
}

void AwardTaskPanel::OnSlideArrived() { framework::SoundManager::Instance()->TryPlayEffect(framework::SysDefine::Audio_Achieve); }

void AwardTaskPanel::Delegate_FillInfo(const framework::KeyValuesUpdate* kv) {
    const auto* pair = kv ? kv->ValuesAs<engine::Vector2>() : nullptr;
    // Just the pair's second value is used here, as the goal id.
    if (pair) FillWithGoal(CutToInt(pair->y));
}

namespace {
// Adds in 64 bits and then clamps, so the int total cannot wrap: 2147483000 + 1000 becomes
// 2147483647, and a sum below zero becomes 0.
int AddCapped(int total, float amount) {
    const int64_t sum = static_cast<int64_t>(total) + CutToInt(amount);
    return static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max()));
}
}  // namespace

void AwardTaskPanel::FillWithGoal(int taskId) {
    const auto* row = data::CSVManager::Instance().CSVAchievement.GetEntryPtr(taskId);
    // An unknown id leaves the texts, totals and _taskId of the previous goal in place.
    if (!row) return;
    _taskId = taskId;
    if (uiText_detail) uiText_detail->SetText(row->Info2);
    if (uiText_Title) uiText_Title->SetText(row->Title);
    // Ids 800 to 899 are daily goals: 801 sets the flag, 701 clears it.
    isDay = taskId >= 800 && taskId <= 899;
    // Reward.x is the kind, 0 for coins and 1 for chips, and Reward.y the amount. Another kind
    // leaves the icons, totals and shareAward unchanged.
    const int kind = CutToInt(row->Reward.x);
    if (kind == 0) {
        framework::UT_Helper::SetActive(uiObjAwardCoin, true);
        framework::UT_Helper::SetActive(uiObjAwardChips, false);
        totalCoin = AddCapped(totalCoin, row->Reward.y);
        shareAward = kCoinShare;
    } else if (kind == 1) {
        framework::UT_Helper::SetActive(uiObjAwardChips, true);
        framework::UT_Helper::SetActive(uiObjAwardCoin, false);
        // Totals build up over several fills of one popup: goals of 500 and 300 chips show 800,
        // and confirming credits 800.
        totalChips = AddCapped(totalChips, row->Reward.y);
        shareAward = kChipsShare;
    }
    if (uiText_chips) uiText_chips->SetText(framework::StringHelper::FormatCurrency(totalChips));
    if (uiText_coin) uiText_coin->SetText(framework::StringHelper::FormatCurrency(totalCoin));
    framework::UT_Helper::SetActive(uiObjConfirmBtn, true);
}

void AwardTaskPanel::OnClickClose() {
    // The closing animation leaves the button tappable for half a second; the chips are
    // credited once.
    if (credited_) return;
    // Set before the credit, so that a second call arriving during AddChips or Close also returns
    // early.
    credited_ = true;
    data::RecordManager::Instance().AddChips(totalChips, true);
    framework::UIManager::Instance()->Close(framework::UIPanelType::AwardTaskPanel, true);
}

}  // namespace lobby
