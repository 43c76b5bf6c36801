#pragma once
// The avatar picker (layout "Prefabs/UIPanel/Head"): its content slides in from the right and
// lists avatar toggles in one group. Told by the avatar message (an int n), it adds the player's
// own photo "avater_<n + 1000>.png" from the data folder as a new avatar and selects it. Close
// closes the top panel. Nothing in the game opens it or sends the message.
#include <string>

#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/managers/KeyValuesUpdate.h"
#include "framework/managers/MessageCenter.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class HeadPanel : public framework::BasePanel {
public:
    static constexpr int kCustomHeadBase = 1000;
    static constexpr const char* kItemLayout = "Prefabs/HeadToggleItem";
    static constexpr const char* kCustomHeadSprite = "Dynamic/Head/tx_custom";

    static const framework::CtrlBinder<HeadPanel>& Binder();

    engine::CanvasGroup* canvasGroup = nullptr;
    engine::RectTransform* uiTransContent = nullptr;
    engine::RectTransform* uiTransAddto = nullptr;
    engine::ToggleGroup* uiToggleGroup = nullptr;
    engine::Button* closeBtn = nullptr;
    engine::Button* uploadBtn = nullptr;

    static int GetCustomHeadIndex(int count) { return count + kCustomHeadBase; }
    // The address of custom avatar `index` in the data folder.
    static std::string CustomHeadAddress(int index);

    void DelegateAvater(const framework::KeyValuesUpdate* kv);
    void OnClosePanel();
    void OnClickUploadBtn() {}
    void AttachHeadItem() {}
    void OnExitAnimDidStart() override;

protected:
    void Awake() override { Binder().FindObjs(*this, *gameObject()); }
    void Start() override;
    void OnDestroy() override;

private:
    // Requests the photo and, once it has loaded, adds it as a toggle (on when `select`).
    void AddCustomHead(int index, bool select);
    framework::MessageCenter::DelMessageDelivery Listener();
};

}  // namespace lobby
