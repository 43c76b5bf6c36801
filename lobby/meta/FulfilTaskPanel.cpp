/*
 * Copies one row of the achievement table into the popup's title, text, icon and amount. Awake
 * binds the widgets through the shared table, and AfterBind then wires the buttons and asks for
 * the first goal, so the widgets must be bound by the time it runs. Both the close and the no
 * button end in OnClickClose.
 */
#include "lobby/meta/FulfilTaskPanel.h"

#include "data/CSVManager.h"
#include "data/ObjectType.h"
#include "engine/GameObject.h"
#include "framework/helpers/StringHelper.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UT_Helper.h"
#include "framework/sound/SoundManager.h"
#include "lobby/meta/Payload.h"

namespace lobby {

const framework::CtrlBinder<FulfilTaskPanel>& FulfilTaskPanel::Binder() {
    using P = FulfilTaskPanel;
    // uiTransContent is inherited, so &P::uiTransContent points to a member of the base class; the
    // node's type is named outright rather than left to deduction.
    static const auto binder = framework::CtrlBinder<P>("FulfilTaskPanel", "Prefabs/UIPanel/FulfilTask")
                                   .Node<engine::RectTransform>(&P::uiTransContent, "Content")
                                   .Node(&P::uiTextTitle, "Content/Title")
                                   .Node(&P::uiTextInfo, "Content/Info")
                                   .Node(&P::uiImageAwardIcon, "Content/Award/Icon")
                                   .Node(&P::uiTextAwardNum, "Content/Award/Value")
                                   .Click(&P::closeBtn, "Content/CloseBtn", &P::OnClickClose)
                                   .Click(&P::noBtn, "Content/NoBtn", &P::OnClickClose)
                                   .Click(&P::shareBtn, "Content/ShareBtn", &P::OnClickShare);
    return binder;
}

void FulfilTaskPanel::AfterBind() {
    Binder().InitUIEvent(*this);
    FillWithGoal(kFirstGoal);
}

void FulfilTaskPanel::FillWithGoal(int taskId) {
    const auto* row = data::CSVManager::Instance().CSVAchievement.GetEntryPtr(taskId);
    // Leaves before any widget is touched, so whatever was shown before stays instead of being
    // blanked.
    if (!row) return;
    if (uiTextTitle) uiTextTitle->SetText(row->Title);
    if (uiTextInfo) uiTextInfo->SetText(row->Info2);
    if (uiImageAwardIcon) {
        // Reward.x only decides whether the chips icon is used; the amount shown below comes from
        // Reward.y.
        const std::string icon = row->Reward.x > 0 ? framework::UT_Helper::GetPathOfObject(data::ObjectType::Chips) : "";
        uiImageAwardIcon->SetSprite(icon);
        // The scale is set, not multiplied, so filling the popup again does not shrink the icon
        // further.
        uiImageAwardIcon->transform().SetLocalScale({kIconScale, kIconScale});
    }
    if (uiTextAwardNum) uiTextAwardNum->SetText(framework::StringHelper::FormatCurrency(CutToInt(row->Reward.y)));
}

void FulfilTaskPanel::OnClickClose() {
    framework::SoundManager::Instance()->TryPlayCloseEffect();
    framework::UIManager::Instance()->PopPanel();
}

}  // namespace lobby
