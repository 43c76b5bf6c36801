#pragma once
// The chips-to-coin converter (layout "Prefabs/UIPanel/Convert"), reached from the older coin
// shop: two pages chosen by two toggles. On the chips page a slider (moved also by plus and
// minus in steps of 0.1) shows how many chips would be kept and how many coins they would
// bring, 80 coins a chip. It converts nothing: its buttons only close it.
#include <cstdint>
#include <utility>

#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class ConvertPanel : public framework::BasePanel {
public:
    static const framework::CtrlBinder<ConvertPanel>& Binder();

    engine::CanvasGroup* canvasGroup = nullptr;
    engine::RectTransform* m_uiTransTopBarAddto = nullptr;  // not read
    engine::RectTransform* uiTransChips = nullptr;
    engine::RectTransform* uiTransCoin = nullptr;
    engine::Toggle* uiToggleChips = nullptr;
    engine::Toggle* uiToggleCoin = nullptr;
    engine::Slider* uiSliderChips = nullptr;
    engine::Slider* uiSliderCoin = nullptr;
    engine::Text* uiTextFromChips = nullptr;
    engine::Text* uiTextToCoin = nullptr;
    engine::Text* uiTextFromCoin = nullptr;
    engine::Text* uiTextToChips = nullptr;
    engine::Button* chipsPlusBtn = nullptr;
    engine::Button* chipsMinusBtn = nullptr;
    engine::Button* coinPlusBtn = nullptr;
    engine::Button* coinMinusBtn = nullptr;
    engine::Button* chipsChangeBtn = nullptr;
    engine::Button* coinChangeBtn = nullptr;
    engine::Button* closeBtn = nullptr;

    float _sliderChipsStep = 0.1f;
    float _sliderCoinStep = 0.1f;
    float _sliderStepMin = 0.01f;
    int64_t _rateOfChips = 80;
    float _rateOfCoin = 0.008f;

    // (chips kept, coins got) for converting the share `process` (0..1) of `chips`: the kept
    // chips are (1 - process) x chips in single precision, cut toward zero and never outside
    // 0..chips; the coins are 80 per converted chip, capped at the largest 64-bit number.
    static std::pair<int64_t, int64_t> ChipsToCoin(float process, int64_t chips, int64_t rateOfChips);
    // The same for the record's chips.
    std::pair<int64_t, int64_t> ChipsToCoin(float process) const;

    void FreshTogglePanel();
    void OnEnter();
    void OnValueChangeToggle(bool isOn);
    void OnChipsSlideValueChange(float value);
    void OnCoinSlideValueChange(float) {}
    void OnClickChipsPlus();
    void OnClickChipsMinus();
    void OnClickCoinPlus() {}
    void OnClickCoinMinus();
    void OnClickChipsChangeBtn();
    void OnClickCoinChangeBtn();
    void OnClickCloseBtn();
    void ClosePanel();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StepChipsSlider(float step);
};

}  // namespace lobby
