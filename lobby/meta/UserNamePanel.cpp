/*
 * Edits the player's name in a sliding panel. Awake binds the widgets; Start wires the buttons,
 * takes the canvas group and then calls OnEnter, which fills the field and starts the slide. Input
 * is let through once the slide has arrived and blocked again when the closing slide starts.
 * Confirm passes the typed text through ValidName and stores only an accepted result.
 */
#include "lobby/meta/UserNamePanel.h"

#include <vector>

#include "data/RecordManager.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "framework/panels/UIManager.h"
#include "framework/sound/SoundManager.h"
#include "lobby/meta/PanelSlide.h"

namespace lobby {

const framework::CtrlBinder<UserNamePanel>& UserNamePanel::Binder() {
    // Built on the first call and shared by all later ones.
    static const auto binder = framework::CtrlBinder<UserNamePanel>("UserNamePanel", "Prefabs/UIPanel/UserName")
                                   .Node(&UserNamePanel::uiTransContent, "Content")
                                   .Node(&UserNamePanel::uiInputField, "Content/InputField")
                                   .Click(&UserNamePanel::closeBtn, "Content/CloseBtn", &UserNamePanel::OnClickClose)
                                   .Click(&UserNamePanel::confirmBtn, "Content/ConfirmBtn", &UserNamePanel::OnClickConfirm);
    return binder;
}

std::optional<std::string> UserNamePanel::ValidName(std::string_view input) {
    // Characters are UTF-8 sequences: a cut never splits one, and a sequence cut short at the
    // end of the input is dropped.
    std::vector<std::string_view> characters;
    for (size_t i = 0; i < input.size();) {
        const auto lead = static_cast<unsigned char>(input[i]);
        // The lead byte gives the sequence length: 0xC3 shifted right by 5 is 6, so two bytes. A
        // byte that fits no pattern, such as a stray 0x80, counts as one character.
        const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        if (i + length > input.size()) break;
        // A control byte is skipped while i still moves past it, so a tab between two letters
        // leaves them joined.
        if (!(lead < 0x20 || lead == 0x7F)) characters.push_back(input.substr(i, length));
        i += length;
    }
    size_t first = 0, last = characters.size();
    while (first < last && characters[first] == " ") ++first;
    while (last > first && characters[last - 1] == " ") --last;
    std::string whole;
    for (size_t i = first; i < last; ++i) whole.append(characters[i]);
    // The reserved text is refused as typed, before any cut.
    if (whole.empty() || whole == kReservedName) return std::nullopt;
    std::string name;
    // The cut counts characters, not bytes, and can end on an inner blank: fifteen letters, a
    // blank and more text give sixteen characters, and the loop below trims them to fifteen.
    for (size_t i = first; i < last && i - first < kMaxNameLength; ++i) name.append(characters[i]);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

void UserNamePanel::Awake() { Binder().FindObjs(*this, *gameObject()); }

void UserNamePanel::Start() {
    Binder().InitUIEvent(*this);
    canvasGroup = PanelSlide::TakeCanvasGroup(canvasGroup, *gameObject());
    if (uiInputField) uiInputField->SetCharacterLimit(static_cast<int>(kMaxNameLength));
    OnEnter();
}

void UserNamePanel::OnEnter() {
    if (canvasGroup) canvasGroup->SetAlpha(1);
    if (uiInputField) uiInputField->SetTextWithoutNotify(data::RecordManager::Instance().UserName());
    PanelSlide::SlideIn(uiTransContent, [self = engine::MakeRef(this)] {
        if (UserNamePanel* live = self.Get()) live->EnterAnimComplete();
    });
}

void UserNamePanel::EnterAnimComplete() {
    if (canvasGroup) canvasGroup->SetBlocksRaycasts(true);
}

void UserNamePanel::OnDestroyAnimDidStart() {
    // Blocked before the slide-out begins, so the buttons take no taps while the panel leaves.
    if (canvasGroup) canvasGroup->SetBlocksRaycasts(false);
    PanelSlide::SlideOut(uiTransContent, [self = engine::MakeRef(this)] {
        if (UserNamePanel* live = self.Get()) live->OnExitAnimDidFinish();
    });
}

void UserNamePanel::OnDestroy() {
    if (canvasGroup) canvasGroup->SetAlpha(0);
}

void UserNamePanel::OnClickClose() {
    framework::SoundManager::Instance()->TryPlayCloseEffect();
    framework::UIManager::Instance()->PopPanel();
}

void UserNamePanel::OnClickConfirm() {
    framework::SoundManager::Instance()->TryPlayClickEffect();
    if (uiInputField) {
        // A refused name leaves the stored one as it was, and the panel closes either way.
        if (const auto name = ValidName(uiInputField->GetText())) {
            data::RecordManager::Instance().SetUserName(*name);
            engine::PlayerPrefs::Save();
        }
    }
    framework::UIManager::Instance()->PopPanel();
}

}  // namespace lobby
