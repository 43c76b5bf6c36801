#pragma once
// A page button of an alternative selector design: idle, banned (hidden) or active (bulging
// sideways by moveX). Layout properties: the sprites "currCardActive", "currCardDeactivate",
// "selected", "idle", "banUse"; "currIndex"; node paths "self_Btn", "pro_BG", "card_BG".
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace screens {

class SelectPageShow;

enum class PageSelectState : int { Idle = 0, Ban = 1, Active = 2 };

class PageShowItem : public engine::Component {
public:
    std::string currCardActive, currCardDeactivate, selected, idle, banUse;
    int currIndex = 0;
    engine::Ref<engine::Button> self_Btn;
    engine::Ref<engine::Image> pro_BG;
    engine::Ref<engine::Image> card_BG;
    PageSelectState currStates = PageSelectState::Idle;
    float moveX = 30.0f;

    void Init(PageSelectState state, SelectPageShow* selectPageShow);
    void SetCurrState(PageSelectState state);
    void MoveCard(bool bulge);
    void OnButtonClick() {}

    void ApplyProperties(const nlohmann::json& properties) override;

private:
    engine::RectTransform* ButtonRect();
    engine::Ref<engine::RectTransform> currRCT;
};

}  // namespace screens
