/*
 * Turns the position of the chips slider into two amounts on screen. Awake finds the widgets
 * through the table from Binder; Start wires their events, takes a canvas group and matches the
 * pages to the toggles before making the panel visible. After that events drive it: a toggle
 * changes the page shown, and a slider move recomputes both texts from the chips the record holds
 * at that moment. The change and close buttons play a sound and pop the panel.
 */
#include "lobby/meta/ConvertPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/RecordManager.h"
#include "engine/GameObject.h"
#include "framework/helpers/StringHelper.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UT_Helper.h"
#include "framework/sound/SoundManager.h"
#include "lobby/meta/PanelSlide.h"

namespace lobby {

using framework::SoundManager;

// Built on the first call and shared by every panel of this type: the table holds member pointers,
// not widgets, so Awake and Start each pass in the panel to work on.
const framework::CtrlBinder<ConvertPanel>& ConvertPanel::Binder() {
    using P = ConvertPanel;
    static const auto binder = framework::CtrlBinder<P>("ConvertPanel", "Prefabs/UIPanel/Convert")
                                   .Node(&P::m_uiTransTopBarAddto, "TopBarAddto")
                                   .Node(&P::uiTransChips, "Content/ChipsPage")
                                   .Node(&P::uiTransCoin, "Content/CoinPage")
                                   .Toggled(&P::uiToggleChips, "Content/Tabs/ChipsToggle", &P::OnValueChangeToggle)
                                   .Toggled(&P::uiToggleCoin, "Content/Tabs/CoinToggle", &P::OnValueChangeToggle)
                                   .Slid(&P::uiSliderChips, "Content/ChipsPage/Slider", &P::OnChipsSlideValueChange)
                                   .Node(&P::uiTextFromChips, "Content/ChipsPage/From/Value")
                                   .Node(&P::uiTextToCoin, "Content/ChipsPage/To/Value")
                                   .Click(&P::chipsPlusBtn, "Content/ChipsPage/PlusBtn", &P::OnClickChipsPlus)
                                   .Click(&P::chipsMinusBtn, "Content/ChipsPage/MinusBtn", &P::OnClickChipsMinus)
                                   .Click(&P::chipsChangeBtn, "Content/ChipsPage/ChangeBtn", &P::OnClickChipsChangeBtn)
                                   .Slid(&P::uiSliderCoin, "Content/CoinPage/Slider", &P::OnCoinSlideValueChange)
                                   .Node(&P::uiTextFromCoin, "Content/CoinPage/From/Value")
                                   .Node(&P::uiTextToChips, "Content/CoinPage/To/Value")
                                   .Click(&P::coinPlusBtn, "Content/CoinPage/PlusBtn", &P::OnClickCoinPlus)
                                   .Click(&P::coinMinusBtn, "Content/CoinPage/MinusBtn", &P::OnClickCoinMinus)
                                   .Click(&P::coinChangeBtn, "Content/CoinPage/ChangeBtn", &P::OnClickCoinChangeBtn)
                                   .Click(&P::closeBtn, "Content/CloseBtn", &P::OnClickCloseBtn);
    return binder;
}

// The kept chips are worked out first and the converted ones are the remainder, so rounding never
// creates or loses a chip. With 5 chips, a share of 0.5 and a rate of 80, 2.5 is cut to 2 kept,
// which leaves 3 converted for 240 coins.
std::pair<int64_t, int64_t> ConvertPanel::ChipsToCoin(float process, int64_t chips, int64_t rateOfChips) {
    // A NaN share would pass through the clamp and make the cast to an integer undefined, so a
    // share that is not finite converts nothing and keeps all chips. A zero or negative balance
    // gives 0 and 0.
    if (chips <= 0 || !std::isfinite(process)) return {std::max<int64_t>(chips, 0), 0};
    const float kept = (1.0f - std::clamp(process, 0.0f, 1.0f)) * static_cast<float>(chips);
    // Single precision can round the kept chips past the chips held; the share stays inside.
    const int64_t newChips = kept >= static_cast<float>(chips) ? chips : std::max<int64_t>(0, static_cast<int64_t>(kept));
    // A share of 0 gives exactly 0 here even for large balances: 16,777,217 chips become
    // 16,777,216 as a float, but the comparison above then keeps the whole integer balance.
    const int64_t converted = chips - newChips;
    const int64_t limit = std::numeric_limits<int64_t>::max();
    // Dividing the limit tests for overflow before the multiplication happens: at 80 coins a chip
    // the product fits up to 115,292,150,460,684,697 chips. The rate is tested first, so a zero
    // rate never becomes a divisor.
    const int64_t newCoin = rateOfChips > 0 && converted > limit / rateOfChips ? limit : converted * rateOfChips;
    return {newChips, newCoin};
}

std::pair<int64_t, int64_t> ConvertPanel::ChipsToCoin(float process) const {
    return ChipsToCoin(process, data::RecordManager::Instance().m_kCashAsset.Chips, _rateOfChips);
}

void ConvertPanel::Awake() { Binder().FindObjs(*this, *gameObject()); }

void ConvertPanel::Start() {
    Binder().InitUIEvent(*this);
    // The group has to be taken before OnEnter, which does nothing without one.
    canvasGroup = PanelSlide::TakeCanvasGroup(canvasGroup, *gameObject());
    FreshTogglePanel();
    OnEnter();
}

void ConvertPanel::OnEnter() {
    if (!canvasGroup) return;
    canvasGroup->SetAlpha(1);
    canvasGroup->SetBlocksRaycasts(true);
}

void ConvertPanel::OnDestroy() {
    if (!canvasGroup) return;
    canvasGroup->SetBlocksRaycasts(false);
    canvasGroup->SetAlpha(0);
}

// Reads both toggles afresh instead of using the event's value, so repeated calls give the same
// result. A missing toggle counts as off and hides its page.
void ConvertPanel::FreshTogglePanel() {
    if (uiTransChips) framework::UT_Helper::SetActive(uiTransChips->gameObject(), uiToggleChips && uiToggleChips->IsOn());
    if (uiTransCoin) framework::UT_Helper::SetActive(uiTransCoin->gameObject(), uiToggleCoin && uiToggleCoin->IsOn());
}

void ConvertPanel::OnValueChangeToggle(bool) {
    SoundManager::Instance()->TryPlayClickEffect();
    FreshTogglePanel();
}

void ConvertPanel::OnChipsSlideValueChange(float value) {
    if (data::RecordManager::Instance().m_kCashAsset.Chips <= 0 || !uiSliderChips) return;
    const auto [newChips, newCoin] = ChipsToCoin(value);
    if (uiTextFromChips) uiTextFromChips->SetText(framework::StringHelper::FormatCurrency(newChips));
    if (uiTextToCoin) uiTextToCoin->SetText(framework::StringHelper::FormatCurrency(newCoin));
}

// The clamp keeps a step near either end on the scale: 0.95 plus 0.1 gives 1. The sound comes
// before the check, so it plays even when there are no chips.
void ConvertPanel::StepChipsSlider(float step) {
    SoundManager::Instance()->TryPlayCloseEffect();
    if (data::RecordManager::Instance().m_kCashAsset.Chips <= 0 || !uiSliderChips) return;
    uiSliderChips->SetValue(std::clamp(uiSliderChips->Value() + step, 0.0f, 1.0f));
}

void ConvertPanel::OnClickChipsPlus() { StepChipsSlider(_sliderChipsStep); }
void ConvertPanel::OnClickChipsMinus() { StepChipsSlider(-_sliderChipsStep); }
void ConvertPanel::OnClickCoinMinus() { SoundManager::Instance()->TryPlayCloseEffect(); }

void ConvertPanel::OnClickChipsChangeBtn() {
    SoundManager::Instance()->TryPlayClickEffect();
    ClosePanel();
}

void ConvertPanel::OnClickCoinChangeBtn() {
    SoundManager::Instance()->TryPlayClickEffect();
    ClosePanel();
}

void ConvertPanel::OnClickCloseBtn() {
    SoundManager::Instance()->TryPlayCloseEffect();
    ClosePanel();
}

void ConvertPanel::ClosePanel() { framework::UIManager::Instance()->PopPanel(); }

}  // namespace lobby
