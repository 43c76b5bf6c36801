/*
 * Adds the player's own photo to a group of avatar toggles when a message announces it. Start
 * registers the listener and slides the content in; the message's number becomes a photo index,
 * the index an address, and a successful load of that address a new toggle in the group. Loading
 * and sliding both finish later, so their callbacks hold a reference to the panel and check it
 * before use. Leaving the panel removes the listener again.
 */
#include "lobby/meta/HeadPanel.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/assets/ResourcesManager.h"
#include "framework/managers/Debuger.h"
#include "framework/managers/MessageType.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UT_Helper.h"
#include "framework/sound/SoundManager.h"
#include "lobby/meta/HeadToggleItem.h"
#include "lobby/meta/PanelSlide.h"
#include "services/WWWResouceMannager.h"

namespace lobby {

using framework::MessageCenter;
using framework::MessageType;

const framework::CtrlBinder<HeadPanel>& HeadPanel::Binder() {
    using P = HeadPanel;
    // "Content/Avatars" is bound twice on purpose: once for its RectTransform, the parent of new
    // items, and once for the ToggleGroup those items join.
    static const auto binder = framework::CtrlBinder<P>("HeadPanel", "Prefabs/UIPanel/Head")
                                   .Node(&P::uiTransContent, "Content")
                                   .Node(&P::uiTransAddto, "Content/Avatars")
                                   .Node(&P::uiToggleGroup, "Content/Avatars")
                                   .Click(&P::closeBtn, "Content/CloseBtn", &P::OnClosePanel)
                                   .Click(&P::uploadBtn, "Content/UploadBtn", &P::OnClickUploadBtn);
    return binder;
}

std::string HeadPanel::CustomHeadAddress(int index) {
    return "file://" + engine::Application::PersistentDataPath().string() + "/" +
           framework::UT_Helper::GetCustomHeadImgName(index);
}

// Adding and removing both take their delegate from here, so the two always name the same object
// and method and the removal can match what was added.
MessageCenter::DelMessageDelivery HeadPanel::Listener() {
    return MessageCenter::DelMessageDelivery::Bind(this, &HeadPanel::DelegateAvater);
}

void HeadPanel::Start() {
    Binder().InitUIEvent(*this);
    canvasGroup = PanelSlide::TakeCanvasGroup(canvasGroup, *gameObject());
    MessageCenter::AddMsgListener(MessageType::MsgType_Avater, Listener());
    if (canvasGroup) canvasGroup->SetAlpha(1);
    // Raycasts are switched on only when the slide has ended, half a second later; the reference
    // is checked because the panel may be gone by then.
    PanelSlide::SlideIn(uiTransContent, [self = engine::MakeRef(this)] {
        HeadPanel* live = self.Get();
        if (live && live->canvasGroup) live->canvasGroup->SetBlocksRaycasts(true);
    });
}

// The listener goes first, so no avatar message reaches a panel that is sliding away, and input is
// cut before the movement starts. OnExitAnimDidFinish is called only once the content has left.
void HeadPanel::OnExitAnimDidStart() {
    MessageCenter::RemoveMsgListener(MessageType::MsgType_Avater, Listener());
    if (canvasGroup) canvasGroup->SetBlocksRaycasts(false);
    PanelSlide::SlideOut(uiTransContent, [self = engine::MakeRef(this)] {
        if (HeadPanel* live = self.Get()) live->OnExitAnimDidFinish();
    });
}

void HeadPanel::OnDestroy() {
    // Asked for here as well, for a panel destroyed without its exit animation having started.
    MessageCenter::RemoveMsgListener(MessageType::MsgType_Avater, Listener());
    if (canvasGroup) canvasGroup->SetAlpha(0);
}

void HeadPanel::OnClosePanel() {
    framework::SoundManager::Instance()->TryPlayCloseEffect();
    framework::UIManager::Instance()->PopPanel();
}

void HeadPanel::DelegateAvater(const framework::KeyValuesUpdate* kv) {
    const int* n = kv ? kv->ValuesAs<int>() : nullptr;
    // Drops a message without an int and bounds the number, so adding the base of 1000 cannot
    // overflow. For example, 5 becomes index 1005.
    if (!n || *n < 0 || *n > 1'000'000) return;
    AddCustomHead(GetCustomHeadIndex(*n), true);
}

void HeadPanel::AddCustomHead(int index, bool select) {
    const std::string address = CustomHeadAddress(index);
    framework::Debuger::Log("Path: " + address);
    services::WWWResouceMannager::Instance()->LoadSprite(
        address, [self = engine::MakeRef(this), index, select](std::shared_ptr<const services::WebSprite> sprite) {
            HeadPanel* live = self.Get();
            // The loaded sprite serves only as proof that the photo exists: without it no avatar
            // is added.
            if (!live || !sprite || !live->uiTransAddto) return;
            auto* resources = framework::ResourcesManager::GetInstance();
            engine::GameObject* copy = resources ? resources->LoadAsset(kItemLayout, false, live->uiTransAddto->gameObject()) : nullptr;
            if (!copy) return;
            // Position and scale are set outright, so the copy does not keep values from its
            // layout or from being placed under the parent.
            copy->Rect().SetLocalPosition({0, 0});
            copy->Rect().SetLocalScale({1, 1});
            auto* item = copy->GetOrAddComponent<HeadToggleItem>();
            // The engine draws pictures by catalogue name only, so the photo itself cannot be shown;
            // the avatar takes the custom-photo picture.
            item->FillWithData(kCustomHeadSprite, index, live->uiToggleGroup, false);
            // Switched on only after FillWithData has put the toggle in the group, so the change
            // happens as a member of that group.
            if (select && item->uiToggle) item->uiToggle->SetIsOn(true);
        });
}

}  // namespace lobby
