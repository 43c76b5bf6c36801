#pragma once
// The settings popup, opened from the lobby's top bar (context Lobby: the feedback button shows)
// or from the play screen's top bar (context Game: the return-to-lobby button shows). The
// opener sets settingType first. Every switch takes effect at once and is kept by the record
// manager: music and sound effects (also applied to the sound manager), the caller's voice, the
// card size (announced with MsgType_CardSizeChange), and the call interval chosen on the bar of
// five toggles (8, 6, 5, 4, 3 s; the bar fills up to the chosen one). Opening the panel writes
// nothing and plays no sound.
#include "lobby/settings/SettingPanelCtrl_Base.h"

namespace lobby {

enum class SettingType { Lobby = 0, Game = 1 };

class SettingPanel : public SettingPanelCtrl_Base {
public:
    // The context of the next opening; it keeps its last value.
    static SettingType& settingType();

    // Sets the context and opens the popup on top.
    static void Open(SettingType context);

    void ToContent();
    void OnValueChangedOfCallSpeed(int index);

    void OnCloseBtnClick() override;
    void OnFeedbackButtonClick() override;
    void OnReturnButtonClick() override;
    void OnMusicToggleValueChanged(bool isOn) override;
    void OnSoundToggleValueChanged(bool isOn) override;
    void OnVoiceToggleValueChanged(bool isOn) override;
    void OnCardsToggleValueChanged(bool isOn) override;

    void OnRulesBtn();
    void OnToConfirm();
    void CloseRule();
    void CloseConfirm();

protected:
    void Awake() override;
    void Start() override;

private:
    void SetTogglesFromRecord();
    void ListenToCallSpeedToggles();
    void ClosePanel();
};

}  // namespace lobby
