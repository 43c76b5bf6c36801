/*
 * Shows the player's settings and applies each change as it is made. Open stores the context and
 * pushes the panel; Awake sets the toggles from the record and then wires them, and Start draws
 * the interval bar and hides the button that does not fit the context. Each toggle handler writes
 * to the record and, where something must react at once, also tells the sound manager or sends a
 * message. The return button leaves the round for the lobby by way of an interstitial ad.
 */
#include "lobby/settings/SettingPanel.h"

#include <algorithm>

#include "data/RecordManager.h"
#include "engine/Delegate.h"
#include "engine/Engine.h"
#include "framework/managers/MessageCenter.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/sound/SoundManager.h"
#include "framework/startup/SysDefine.h"
#include "screens/play/GamePanel.h"
#include "services/AdsSuperManager.h"
#include "services/SDKManager.h"

namespace lobby {

namespace {
// What SettingPanel keeps for the life of the engine.
struct SettingPanelState {
    SettingType settingType = SettingType::Lobby;
};
SettingPanelState& KeptSettingPanel() { return engine::Engine::Local<SettingPanelState>(); }
}  // namespace

SettingType& SettingPanel::settingType() { return KeptSettingPanel().settingType; }

namespace {
framework::SoundManager& Sound() { return *framework::SoundManager::Instance(); }
data::RecordManager& Record() { return data::RecordManager::Instance(); }
}  // namespace

void SettingPanel::Open(SettingType context) {
    // Must be set before the push, because Start reads it to decide which button to hide.
    settingType() = context;
    framework::UIManager::Instance()->PushPanel(framework::UIPanelType::SettingPanel,
                                                framework::UIManager::EnsureComponent<SettingPanel>());
}

void SettingPanel::Awake() {
    FindObjs();
    // The toggles show the record before their handlers are wired, so opening writes nothing.
    SetTogglesFromRecord();
    ListenToCallSpeedToggles();
    InitUIEvent();
}

void SettingPanel::SetTogglesFromRecord() {
    if (_musicToggle) _musicToggle->SetIsOnWithoutNotify(Record().OpenMusic());
    if (_soundToggle) _soundToggle->SetIsOnWithoutNotify(Record().OpenSound());
    if (_voiceToggle) _voiceToggle->SetIsOnWithoutNotify(Record().VoiceType());
    if (_cardsToggle) _cardsToggle->SetIsOnWithoutNotify(Record().CardSizeMode());
}

void SettingPanel::ListenToCallSpeedToggles() {
    if (!_toogleGroup) return;
    // A child's position is its interval index, so the order of the children must match
    // callSpeed(): child 0 picks 8 s and child 4 picks 3 s. A child without a Toggle is skipped
    // but still uses up its index.
    for (size_t i = 0; i < _toogleGroup->ChildCount(); ++i) {
        engine::Toggle* toggle = _toogleGroup->Child(i)->GetComponent<engine::Toggle>();
        if (!toggle) continue;
        // Only the toggle that turns on chooses its interval.
        const int speedIndex = static_cast<int>(i);
        toggle->onValueChanged += engine::Delegate<void(bool)>::Lambda(
            [this, speedIndex](bool isOn) {
                if (isOn) OnValueChangedOfCallSpeed(speedIndex);
            },
            this);
    }
}

void SettingPanel::Start() {
    ToContent();
    if (settingType() == SettingType::Game && _feedbackButton) _feedbackButton->gameObject()->SetActive(false);
    if (settingType() == SettingType::Lobby && _returnButton) _returnButton->gameObject()->SetActive(false);
}

void SettingPanel::ToContent() {
    const std::vector<float> speeds = framework::SysDefine::callSpeed();
    // An exact float comparison, which relies on the record holding a value taken from this same
    // list. Any other value gives index -1 and an empty bar.
    const auto it = std::find(speeds.begin(), speeds.end(), Record().HatchIntervalTime());
    const int index = it == speeds.end() ? -1 : static_cast<int>(it - speeds.begin());
    // The bar has five steps: 5 s is index 2 and fills (2 + 1) / 5 = 0.6, while the last index
    // fills it completely.
    if (_progressImage) _progressImage->SetFillAmount(static_cast<float>(index + 1) / 5.0f);
}

void SettingPanel::OnValueChangedOfCallSpeed(int index) {
    const std::vector<float> speeds = framework::SysDefine::callSpeed();
    // The index comes from the layout's child count, which may be larger than the list of
    // intervals; extra toggles change nothing.
    if (index < 0 || index >= static_cast<int>(speeds.size())) return;
    Record().SetHatchIntervalTime(speeds[static_cast<size_t>(index)]);
    // Redraws the bar from the record, so it shows the value just stored.
    ToContent();
}

void SettingPanel::ClosePanel() { framework::UIManager::Instance()->Close(framework::UIPanelType::SettingPanel, true); }

void SettingPanel::OnCloseBtnClick() {
    Sound().TryPlayCloseEffect();
    ClosePanel();
}

void SettingPanel::OnFeedbackButtonClick() {
    Sound().TryPlayClickEffect();
    services::SDKManager::Instance()->SendEmail();
}

void SettingPanel::OnMusicToggleValueChanged(bool isOn) {
    Sound().TryPlayClickEffect();
    Record().SetOpenMusic(isOn);
    // The record keeps the choice for later; this call applies it to the sound manager now.
    Sound().SetBgOpenOrClose(isOn);
}

// Plays no click of its own, unlike the music, voice and card handlers.
void SettingPanel::OnSoundToggleValueChanged(bool isOn) {
    Record().SetOpenSound(isOn);
    Sound().SetEffectOpenOrClose(isOn);
}

void SettingPanel::OnVoiceToggleValueChanged(bool isOn) {
    Sound().TryPlayClickEffect();
    Record().SetVoiceType(isOn);
}

void SettingPanel::OnCardsToggleValueChanged(bool isOn) {
    Sound().TryPlayClickEffect();
    Record().SetCardSizeMode(isOn);
    // Sent after the record is written, so that a listener reading the card size gets the new
    // value.
    framework::MessageCenter::SendMessage(framework::MessageType::MsgType_CardSizeChange);
}

void SettingPanel::OnReturnButtonClick() {
    Sound().TryPlayClickEffect();
    // The reference may be empty; if there is a round, it is paused before its panel is closed.
    if (screens::GamePanel* round = screens::GamePanel::instance.Get()) round->SetPause();
    framework::UIManager::Instance()->Close(framework::UIPanelType::SettingPanel, false);
    framework::UIManager::Instance()->Close(framework::UIPanelType::GamePanelNomal, true);
    // The lobby is pushed from the ad's callback, not straight away. The callback captures
    // nothing, since this panel has been told to close by then.
    services::AdsSuperManager::Instance()->ShowInterAd(
        [] { framework::UIManager::Instance()->PushPanel(framework::UIPanelType::LobbyPanel); });
}

void SettingPanel::OnRulesBtn() { Sound().TryPlayClickEffect(); }

void SettingPanel::OnToConfirm() { Sound().TryPlayClickEffect(); }

// Closes the whole settings popup, as CloseConfirm does.
void SettingPanel::CloseRule() {
    Sound().TryPlayClickEffect();
    ClosePanel();
}

void SettingPanel::CloseConfirm() {
    Sound().TryPlayClickEffect();
    ClosePanel();
}

}  // namespace lobby
