#pragma once
// The task reward popup (layout "Prefabs/UIPanel/AwardTaskPanel"): slides in with the "achieve"
// sound and, once filled with a goal id (the second real of its payload), shows the goal's
// title, text and reward. Its confirm button credits the chips collected and closes the popup
// with its animation; credit is given once however often the button is tapped. Nothing in
// the game opens it or fills it.
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/managers/MessageCenter.h"
#include "framework/panels/CtrlBinder.h"
#include "lobby/meta/SlidingAwardPanel.h"

namespace lobby {

class AwardTaskPanel : public SlidingAwardPanel {
public:
    static constexpr int kCoinShare = 1000;
    static constexpr int kChipsShare = 2000;

    static const framework::CtrlBinder<AwardTaskPanel>& Binder();

    engine::Text* uiText_detail = nullptr;
    engine::Text* uiText_Title = nullptr;
    engine::Text* uiText_coin = nullptr;
    engine::Text* uiText_chips = nullptr;
    engine::GameObject* uiObjAwardCoin = nullptr;
    engine::GameObject* uiObjAwardChips = nullptr;
    engine::GameObject* uiObjConfirmBtn = nullptr;
    engine::Button* confirmBtn = nullptr;
    engine::Button* shareBtn = nullptr;
    framework::MessageCenter::DelMessageDelivery _delegateFillInfo;  // made, never subscribed
    int _taskId = 0;
    int totalChips = 0;
    int totalCoin = 0;
    int shareAward = 0;
    bool isDay = false;
    std::string shareDayTag = "isShareDay";
    std::string shareWeekTag = "isShareWeek";

    void Delegate_FillInfo(const framework::KeyValuesUpdate* kv);
    // Fills the popup from goal `taskId`; nothing happens for an id without a goal row.
    void FillWithGoal(int taskId);
    void OnClickClose();
    void OnClickShare() {}

protected:
    void Awake() override;
    void Bind() override { Binder().FindObjs(*this, *gameObject()); }
    void AfterBind() override { Binder().InitUIEvent(*this); }
    void OnSlideArrived() override;

private:
    bool credited_ = false;
};

}  // namespace lobby
