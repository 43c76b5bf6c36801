/*
 * Drives one stage card: FillWithData gives it a stage index and a click handler, sets its picture
 * and level text, and works out whether it is locked. A tap passes the index to the handler
 * whether or not the card is locked, and leaves the refusal to the receiver. A jackpot card also
 * refreshes its value about once a second.
 */
#include "lobby/main/StageCardItem.h"

#include "data/CSVManager.h"
#include "data/RecordManager.h"
#include "engine/FrameDemand.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/helpers/DecimalText.h"
#include "framework/helpers/StringHelper.h"
#include "framework/panels/UT_Helper.h"
#include "framework/startup/AppConst.h"
#include "lobby/main/LobbyPanel.h"

namespace lobby {

using framework::UT_Helper;

void StageCardItem::Awake() { FindObjs(); }

void StageCardItem::Start() {
    _lastFreshTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.Add(engine::Delegate<void()>::Bind(this, &StageCardItem::DoClickStageCard));
}

void StageCardItem::Update() {
    if (!_isJackpotStage) return;
    const auto now = static_cast<float>(engine::Time::RealtimeSinceStartup());
    if (now - _lastFreshTime > 1.0f) {
        _lastFreshTime = now;
        FreshJackpotValue();
    }
    // Asks only for the time still to run: 0.4 s after the last refresh it wakes in 0.6 s, right
    // after one in a full second.
    engine::FrameDemand::WakeAfterRealtime(1.0 - (now - _lastFreshTime));  // the next refresh
}

void StageCardItem::DoClickStageCard() {
    // A card that was never filled has no handler, and its tap is ignored.
    if (onClickSelect) onClickSelect(_stageIndex, this);
}

bool StageCardItem::IsStageOpen(int index) {
    // Without its row a stage has no mode to play: it stays closed whatever the switches say.
    if (!data::CSVManager::Instance().CSVStageConfig.GetEntryPtr(index)) return false;
    return UT_Helper::IsStageBeenUnlock(index) || framework::AppConst::openAllLevel;
}

void StageCardItem::FillWithData(int index, SelectHandler callback) {
    // Cards arrive hidden from the pager, so a filled one must be shown; the branch without a row
    // hides it again.
    gameObject()->SetActive(true);
    onClickSelect = std::move(callback);
    _stageIndex = index;
    const auto* row = data::CSVManager::Instance().CSVStageConfig.GetEntryPtr(index);
    locked_ = !IsStageOpen(index);
    if (!row || index >= LobbyPanel::StageCardItemCount) {
        engine::Log::Warning("StageCardItem: stage " + std::to_string(index) + " has no table row; its card stays hidden");
        locked_ = true;
        UT_Helper::SetActive(_lock, true);
        gameObject()->SetActive(false);
        return;
    }
    UT_Helper::ChangeSpriteOfImage(gameObject()->GetComponent<engine::Image>(),
                                   UT_Helper::GetStageIconPathHead + row->spriteName, false);
    UT_Helper::SetActive(_lock, locked_);
    if (_text) _text->SetText("Lv." + std::to_string(row->unlocklevel));
}

void StageCardItem::ShowUnLock() {
    data::RecordManager::Instance().SetKeyValue("iskeyforguideindex", 1);
    UT_Helper::SetActive(_lock, false);
    // Worked out again from IsStageOpen, since hiding the lock picture does not by itself open the
    // stage.
    locked_ = !IsStageOpen(_stageIndex);
}

std::string StageCardItem::FormatNumberToShortString(double value) {
    // The limit itself is not shortened: 100000 takes the decimal form below, 100001 the short
    // one.
    if (value > 100000) return framework::StringHelper::FormatNumberToShortString(value);
    return framework::DecimalText::FromDouble(value).Format(1, 0, 0, true);
}

}  // namespace lobby
