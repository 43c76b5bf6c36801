#pragma once
// The golden-egg screen (panel SmashEggPanel): a closed egg and the coins and chips it holds
// (the record's GoldenEggCoin and GoldenEggChips). Its open button only clicks; the close button
// and the top bar's back button close the screen with its animation.
#include "engine/ui/CanvasGroup.h"
#include "screens/popups/SmashEggPanelCtrl_Base.h"

namespace screens {

class SmashEggPanel : public SmashEggPanelCtrl_Base {
public:
    static constexpr float _autoFinishTimeLength = 2.0f;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    float _enterInterval = 0.45f;
    bool _finishing = false;
    engine::Ref<engine::GameObject> _TopBar;  // the placed top bar, or null

    // Opens the screen on top (the play screen's egg handler: click sound, then this).
    static SmashEggPanel* PushPanel();

    void OnEnter();
    void SwitchWithEggAndShell(bool openClose);
    void OnClickClosePanel();
    void OnCloseBtnClick() override;
    void OnOpenBtnClick() override;
    void EnterAnimComplete();
    void AutoFinish();
    void DoMashEgg() {}

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace screens
