#pragma once
// The award popups that close by themselves (jackpot and ranking rewards): 5 s after the slide
// has arrived the top panel is closed unless the close button was used first.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/managers/MessageCenter.h"
#include "lobby/meta/SlidingAwardPanel.h"

namespace lobby {

class TimedAwardPanel : public SlidingAwardPanel {
public:
    static constexpr float _showTimeLength = 5.0f;

    engine::Text* uiText_detail = nullptr;
    engine::Text* uiText_chips = nullptr;
    engine::Button* closeBtn = nullptr;
    // The fill handler, made when the view is created; no message is wired to it.
    framework::MessageCenter::DelMessageDelivery _delegateFillInfo;
    bool _finishing = false;

    void OnClickClose();
    virtual void Delegate_FillInfo(const framework::KeyValuesUpdate* kv) = 0;

protected:
    void Awake() override;
    void AfterBind() override { _finishing = false; }
    void OnSlideArrived() override;
};

}  // namespace lobby
