#pragma once
// The bar across the top of the bet screen while no lobby top bar is registered
// ("Prefabs/BetTopBar"): a back button and the player's chips, refreshed from the record on
// every chips-change message.
#include <functional>

#include "engine/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/managers/KeyValuesUpdate.h"
#include "framework/panels/CtrlBinder.h"

namespace screens {

class BetTopBar : public engine::Component {
public:
    static inline const std::string kLayout = "Prefabs/BetTopBar";

    engine::Button* _backBtn = nullptr;
    engine::Text* _chipsText = nullptr;

    static const framework::CtrlBinder<BetTopBar>& Binder();
    // Builds the bar under `parent`; `onBack` runs after the click sound of the back button.
    // Returns the chips counter's rectangle, or null when the layout is missing.
    static engine::RectTransform* Load(engine::GameObject* parent, std::function<void()> onBack);

    void OnBackBtnClick();
    void OnChipsChange(const framework::KeyValuesUpdate* message);
    void FreshChips();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::function<void()> onBack_;
};

}  // namespace screens
