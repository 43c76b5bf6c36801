#pragma once
// The user-name editor (layout "Prefabs/UIPanel/UserName"): slides in showing the current
// name; Confirm stores a valid name as the player's name (preference "Option_UserName",
// flushed at once) and closes; Close closes. Nothing in the game opens it.
//
// A valid name is the input with control characters removed and surrounding blanks trimmed,
// not empty, at most kMaxNameLength characters (longer input is cut), and not the reserved
// text kReservedName, which is refused like an empty name.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class UserNamePanel : public framework::BasePanel {
public:
    static constexpr size_t kMaxNameLength = 16;
    static constexpr std::string_view kReservedName = "tracemod 8305169472";

    static const framework::CtrlBinder<UserNamePanel>& Binder();

    engine::CanvasGroup* canvasGroup = nullptr;
    engine::RectTransform* uiTransContent = nullptr;
    engine::InputField* uiInputField = nullptr;
    engine::Button* closeBtn = nullptr;
    engine::Button* confirmBtn = nullptr;

    // The name to store for this input, or nothing when it is refused.
    static std::optional<std::string> ValidName(std::string_view input);

    void OnEnter();
    void EnterAnimComplete();
    void OnDestroyAnimDidStart();
    void OnClickClose();
    void OnClickConfirm();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace lobby
