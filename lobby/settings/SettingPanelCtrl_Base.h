#pragma once
// Widget binder of the settings popup ("Prefabs/UIPanel/SettingPanel"): close, feedback and
// return buttons, the music, sound, voice and card-size toggles, the call-interval bar with its
// group of toggles, and the rules and confirm nodes.
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class SettingPanelCtrl_Base : public framework::BasePanel {
public:
    static const framework::CtrlBinder<SettingPanelCtrl_Base>& Binder();

    engine::GameObject* _content = nullptr;
    engine::Button* _closeBtn = nullptr;
    engine::Button* _feedbackButton = nullptr;
    engine::Button* _returnButton = nullptr;
    engine::Toggle* _musicToggle = nullptr;
    engine::Toggle* _soundToggle = nullptr;
    engine::Toggle* _voiceToggle = nullptr;
    engine::Toggle* _cardsToggle = nullptr;
    engine::Image* _progressImage = nullptr;
    engine::GameObject* _toogleGroup = nullptr;
    engine::GameObject* _rules = nullptr;
    engine::GameObject* _confirm = nullptr;

    virtual void OnCloseBtnClick() {}
    virtual void OnFeedbackButtonClick() {}
    virtual void OnReturnButtonClick() {}
    virtual void OnMusicToggleValueChanged(bool isOn) { (void)isOn; }
    virtual void OnSoundToggleValueChanged(bool isOn) { (void)isOn; }
    virtual void OnVoiceToggleValueChanged(bool isOn) { (void)isOn; }
    virtual void OnCardsToggleValueChanged(bool isOn) { (void)isOn; }

protected:
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }
};

}  // namespace lobby
