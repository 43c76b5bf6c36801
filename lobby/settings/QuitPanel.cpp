/*
 * Shows the quit dialog and handles its three buttons. OpenQuit works as a toggle on a per-engine
 * flag: it either opens the panel and sets the flag, or goes through CloseDialog, which closes the
 * panel and clears it. The exit animation slides the content away and reports its end through
 * OnExitAnimDidFinish.
 */
#include "lobby/settings/QuitPanel.h"

#include "data/RecordManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/startup/SysDefine.h"
#include "services/SDKManager.h"

namespace lobby {

namespace {
// What QuitPanel keeps for the life of the engine.
struct QuitPanelState {
    bool quitPanelState = false;
};
QuitPanelState& KeptQuitPanel() { return engine::Engine::Local<QuitPanelState>(); }
}  // namespace

bool& QuitPanel::quitPanelState() { return KeptQuitPanel().quitPanelState; }

const framework::CtrlBinder<QuitPanel>& QuitPanel::Binder() {
    using Self = QuitPanel;
    static const auto binder = framework::CtrlBinder<Self>("QuitPanel", "Prefabs/UIPanel/QuitPanel")
                                   .Node(&Self::uiTransContent, "Content")
                                   .Click(&Self::_yesBtn, "Content/YesBtn", &Self::OnClickYesBtn)
                                   .Click(&Self::_noBtn, "Content/NoBtn", &Self::OnClickNoBtn)
                                   .Click(&Self::_imgBtn, "Content/ImgBtn", &Self::OnClickImgBtn);
    return binder;
}

void QuitPanel::OpenQuit() {
    if (quitPanelState()) {
        CloseDialog();
        return;
    }
    framework::UIManager::Instance()->OpenUI(framework::UIPanelType::QuitPanel,
                                             framework::UIManager::EnsureComponent<QuitPanel>());
    quitPanelState() = true;
}

void QuitPanel::CloseDialog() {
    framework::UIManager::Instance()->Close(framework::UIPanelType::QuitPanel, true);
    // Cleared as soon as the close is requested, not when the slide ends, so an OpenQuit during
    // the animation takes the opening path.
    quitPanelState() = false;
}

void QuitPanel::Awake() {
    Binder().FindObjs(*this, *gameObject());
    Binder().InitUIEvent(*this);
}

void QuitPanel::Start() { data::RecordManager::Instance().WriteRecord(); }

void QuitPanel::OnClickYesBtn() { services::SDKManager::Instance()->QuitGame(); }

void QuitPanel::OnClickNoBtn() { CloseDialog(); }

void QuitPanel::OnClickImgBtn() { engine::Application::OpenURL(framework::SysDefine::AppUrlQuit); }

void QuitPanel::OnDestroyAnimDidStart() {
    // With no content node there is nothing to slide, so the exit is reported as finished at once.
    if (!uiTransContent) {
        OnExitAnimDidFinish();
        return;
    }
    engine::RectTransform& content = uiTransContent->Rect();
    const engine::RectTransform* parent = content.ParentRect();
    // The slide covers the parent's width, with 1334 standing in when there is no parent rect; the
    // content then ends at x = -1334.
    const float screenWidth = parent ? parent->Size().x : 1334.0f;
    // InBack pulls slightly the other way before it sweeps to the left.
    engine::Tweens::MoveAnchoredX(&content, -screenWidth, 0.5f)
        .SetEase(engine::Ease::InBack)
        .OnComplete([ref = engine::MakeRef(this)] {
            // The panel may be destroyed before the tween ends; the reference then yields null and
            // nothing is called.
            if (QuitPanel* panel = ref.Get()) panel->OnExitAnimDidFinish();
        });
}

}  // namespace lobby
