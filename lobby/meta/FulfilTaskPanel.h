#pragma once
// The goal-reached popup (layout "Prefabs/UIPanel/FulfilTask"): slides in and fills itself
// from goal 604 on its first frame; there is no such goal, so its layout's own texts stay.
// Close and No close the top panel; Share does nothing. Nothing in the game opens it.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/panels/CtrlBinder.h"
#include "lobby/meta/SlidingAwardPanel.h"

namespace lobby {

class FulfilTaskPanel : public SlidingAwardPanel {
public:
    static constexpr int kFirstGoal = 604;
    static constexpr float kIconScale = 0.6f;

    static const framework::CtrlBinder<FulfilTaskPanel>& Binder();

    engine::Text* uiTextTitle = nullptr;
    engine::Text* uiTextInfo = nullptr;
    engine::Text* uiTextAwardNum = nullptr;
    engine::Image* uiImageAwardIcon = nullptr;
    engine::Button* closeBtn = nullptr;
    engine::Button* noBtn = nullptr;
    engine::Button* shareBtn = nullptr;

    // Shows goal `taskId`; nothing for an id without a goal row.
    void FillWithGoal(int taskId);
    void OnClickClose();
    void OnClickShare() {}

protected:
    void Awake() override { Bind(); }
    void Bind() override { Binder().FindObjs(*this, *gameObject()); }
    void AfterBind() override;
};

}  // namespace lobby
