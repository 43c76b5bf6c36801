/*
 * Opens the found-item popup, shows the picture that fits the item and hands control back to the
 * opener on dismissal. OpenPanel stores the callback and item before Init, which binds the
 * widgets; the picture is chosen in Start the first time and in Init on later openings. Both taps
 * end in OnCloseBtnClick, where `inClosing` lets one dismissal through per opening.
 */
#include "goose/GooseEggPanel.h"

#include "engine/Log.h"
#include "framework/helpers/SomeExtend.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundType.h"

namespace goose {

using framework::UIManager;
using framework::UIPanelType;

GooseEggPanel* GooseEggPanel::OpenPanel(data::ObjectType objectType, std::function<void()> overPanel) {
    engine::GameObject* view = UIManager::Instance()->OpenUI(UIPanelType::GooseEggPanel,
                                                             UIManager::EnsureComponent<GooseEggPanel>());
    if (!view) {
        engine::Log::Error("GooseEggPanel: the popup could not be opened");
        return nullptr;
    }
    auto* panel = view->GetComponent<GooseEggPanel>();
    // Init can read `objectType`, so both values are stored first. Opening again replaces a
    // callback that has not run yet.
    panel->overPanel = std::move(overPanel);
    panel->objectType = objectType;
    panel->Init();
    return panel;
}

GooseEggPanel* GooseEggPanel::OpenPanel(data::ObjectType objectType, const std::string& desInfo,
                                        std::function<void()> overPanel) {
    GooseEggPanel* panel = OpenPanel(objectType, std::move(overPanel));
    // The text can be set only now, because Init has just bound `_descript`.
    if (panel && panel->_descript) panel->_descript->SetText(desInfo);
    return panel;
}

void GooseEggPanel::Init() {
    framework::SoundManager::Instance()->TryPlayEffect(framework::SoundType::egg_open);
    // A popup opened again while it was closing stays: it may be dismissed again.
    inClosing = false;
    FindObjs();
    // The handlers are wired on the first opening only and serve the later ones too.
    if (!wired_) {
        InitUIEvent();
        wired_ = true;
    }
    if (started_) ShowItemPicture();
}

void GooseEggPanel::Start() {
    started_ = true;
    ShowItemPicture();
}

void GooseEggPanel::ShowItemPicture() {
    engine::GameObject* bg = _content ? _content->Find("Bg") : nullptr;
    if (!bg) return;
    const std::string wanted = data::ObjectTypeName(objectType);
    // Egg and Chips are switched by comparison, so another item hides both before its own picture
    // is looked up by name below.
    for (const char* kind : {"Egg", "Chips"})
        if (engine::GameObject* picture = bg->Find(kind)) picture->SetActive(wanted == kind);
    if (wanted != "Egg" && wanted != "Chips") {
        if (engine::GameObject* picture = bg->Find(wanted)) picture->SetActive(true);
        else engine::Log::Warning("GooseEggPanel: no picture Bg/" + wanted);
    }
}

void GooseEggPanel::OnBgClick() { OnCloseBtnClick(); }

void GooseEggPanel::OnCloseBtnClick() {
    // A second tap during the closing animation must not run the callback again.
    if (inClosing) return;
    inClosing = true;
    framework::SoundManager::Instance()->TryPlayEffect(framework::SoundType::egg_close);
    // The callback is moved to a local and the member emptied before the call, so a callback that
    // stores a new `overPanel` does not overwrite the function being run.
    auto callback = std::move(overPanel);
    overPanel = {};
    framework::SomeExtend::MyInvoke(callback);
    UIManager::Instance()->Close(UIPanelType::GooseEggPanel, true);
}

}  // namespace goose
