#pragma once
// The quit dialog, toggled by Escape in the lobby (OpenQuit). Opening it saves the record. Yes
// flushes the preferences and quits (the record is saved again as the game loses focus on its
// way out); No closes it, so the next Escape opens it again; the picture button opens another
// game's store page and leaves the dialog open.
#include "engine/ui/Button.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class QuitPanel : public framework::BasePanel {
public:
    // The buttons of the layout and the handlers they call.
    static const framework::CtrlBinder<QuitPanel>& Binder();

    engine::GameObject* uiTransContent = nullptr;
    engine::Button* _yesBtn = nullptr;
    engine::Button* _noBtn = nullptr;
    engine::Button* _imgBtn = nullptr;

    // The quit dialog is open.
    static bool& quitPanelState();

    // Closes the dialog (animated) when it is open, opens it otherwise.
    static void OpenQuit();

    void OnClickYesBtn();
    void OnClickNoBtn();
    void OnClickImgBtn();
    // Slides the content off to the left over 0.5 s, then ends the exit animation.
    void OnDestroyAnimDidStart();
    void EnterAnimComplete() {}

protected:
    void Awake() override;
    void Start() override;

private:
    static void CloseDialog();
};

}  // namespace lobby
