/*
 * Describes the layout of the settings popup once, for all its instances: which node fills which
 * pointer, and which handler a button or toggle calls. The handlers are virtual, so the events
 * reach SettingPanel.
 */
#include "lobby/settings/SettingPanelCtrl_Base.h"

namespace lobby {

const framework::CtrlBinder<SettingPanelCtrl_Base>& SettingPanelCtrl_Base::Binder() {
    using Self = SettingPanelCtrl_Base;
    // The paths must spell the nodes as the layout does, including TggleContent, Vioce and
    // ToogleGroup. The interval group is bound as a plain node; SettingPanel finds and wires its
    // toggles itself in ListenToCallSpeedToggles.
    static const auto binder =
        framework::CtrlBinder<Self>("SettingPanelCtrl_Base", "Prefabs/UIPanel/SettingPanel")
            .Node(&Self::_content, "Content")
            .Click(&Self::_closeBtn, "Content/CloseBtn", &Self::OnCloseBtnClick)
            .Click(&Self::_feedbackButton, "Content/FeedbackButton", &Self::OnFeedbackButtonClick)
            .Click(&Self::_returnButton, "Content/ReturnButton", &Self::OnReturnButtonClick)
            .Toggled(&Self::_musicToggle, "Content/TggleContent/Music/MusicToggle", &Self::OnMusicToggleValueChanged)
            .Toggled(&Self::_soundToggle, "Content/TggleContent/Sound/SoundToggle", &Self::OnSoundToggleValueChanged)
            .Toggled(&Self::_voiceToggle, "Content/TggleContent/Vioce/VoiceToggle", &Self::OnVoiceToggleValueChanged)
            .Toggled(&Self::_cardsToggle, "Content/TggleContent/Cards/CardsToggle", &Self::OnCardsToggleValueChanged)
            .Node(&Self::_progressImage, "Content/TggleContent/CallSpeed/ProgressImage")
            .Node(&Self::_toogleGroup, "Content/TggleContent/CallSpeed/ToogleGroup")
            .Node(&Self::_rules, "Rules")
            .Node(&Self::_confirm, "Confirm");
    return binder;
}

}  // namespace lobby
