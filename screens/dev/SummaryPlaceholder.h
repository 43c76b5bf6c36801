#pragma once
// Stands in for the round summary until that screen exists: it says so, shows the round's bingos
// and offers the next round with the same stage, cards and bet ("Content/ContinueBtn").
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace screens {

class SummaryPlaceholder : public framework::BasePanel {
public:
    engine::Text* _info = nullptr;
    engine::Button* _continueBtn = nullptr;

    static const framework::CtrlBinder<SummaryPlaceholder>& Binder();
    void OnContinueBtnClick();

protected:
    void Awake() override;
};

}  // namespace screens
