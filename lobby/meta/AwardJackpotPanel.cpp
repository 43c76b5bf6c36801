/*
 * Binds the jackpot popup's widgets and writes its text and amount when an update arrives. The
 * amount comes as unsigned 64-bit but the formatter takes a signed number, so it is capped before
 * the cast.
 */
#include "lobby/meta/AwardJackpotPanel.h"

#include <cstdint>
#include <limits>

#include "engine/GameObject.h"
#include "framework/helpers/StringHelper.h"

namespace lobby {

const framework::CtrlBinder<AwardJackpotPanel>& AwardJackpotPanel::Binder() {
    using P = AwardJackpotPanel;
    static const auto binder = framework::CtrlBinder<P>("AwardJackpotPanel", "Prefabs/UIPanel/AwardJackpot")
                                   .Node<engine::RectTransform>(&P::uiTransContent, "Content")
                                   .Node<engine::Text>(&P::uiText_detail, "Content/Detail")
                                   .Node<engine::Text>(&P::uiText_chips, "Content/Chips/Value")
                                   .Click(&P::closeBtn, "Content/CloseBtn", &P::OnClickClose);
    return binder;
}

// The base class's step runs first, then this class's clicks are wired.
void AwardJackpotPanel::AfterBind() {
    TimedAwardPanel::AfterBind();
    Binder().InitUIEvent(*this);
}

void AwardJackpotPanel::Delegate_FillInfo(const framework::KeyValuesUpdate* kv) {
    if (uiText_detail) uiText_detail->SetText(kDetail);
    // The payload has to be a uint64_t. Without a message or payload the detail text is already
    // set, but the chips text stays as it was.
    const auto* chips = kv ? kv->ValuesAs<uint64_t>() : nullptr;
    if (!chips || !uiText_chips) return;
    // Shown as far as the number formatter reaches; a jackpot beyond it shows the largest.
    const uint64_t shown = *chips > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                               ? static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                               : *chips;
    // The cap keeps this cast from turning negative: 9223372036854775808 shows as
    // 9223372036854775807.
    uiText_chips->SetText(framework::StringHelper::FormatCurrency(static_cast<int64_t>(shown)));
}

}  // namespace lobby
