#pragma once
// A full-screen fade to black with a caption: the black fades in (1.3 s), the caption fades in
// (0.4 s), stays (0.7 s) and fades out (0.6 s); the screen stays black until Hide.
//
// Layout properties: "uiImgBlack", "uiTextInfo" (node paths); the canvas group is the panel's own.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/panels/BasePanel.h"

namespace screens {

class FadeTransitionPanel : public framework::BasePanel {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> uiImgBlack;
    engine::Ref<engine::Text> uiTextInfo;

    void Show();
    void Hide();
    engine::Coroutine AutoHide();
    void ToNext() {}

    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Start() override;

private:
    engine::CanvasGroup* Group();
};

}  // namespace screens
