/*
 * Binds the ranking popup's widgets and turns a (period, place) pair into its message.
 * Delegate_FillInfo cuts both reals to integers and passes them to DetailText, which picks the
 * sentence.
 */
#include "lobby/meta/AwardRankPanel.h"

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "framework/helpers/StringHelper.h"
#include "lobby/meta/Payload.h"

namespace lobby {

const framework::CtrlBinder<AwardRankPanel>& AwardRankPanel::Binder() {
    using P = AwardRankPanel;
    // The address of an inherited member has the base class's pointer type, so those nodes spell
    // out their widget type; uiText_coin is this class's own and lets it be deduced.
    static const auto binder = framework::CtrlBinder<P>("AwardRankPanel", "Prefabs/UIPanel/AwardRank")
                                   .Node<engine::RectTransform>(&P::uiTransContent, "Content")
                                   .Node<engine::Text>(&P::uiText_detail, "Content/Detail")
                                   .Node(&P::uiText_coin, "Content/Coin/Value")
                                   .Node<engine::Text>(&P::uiText_chips, "Content/Chips/Value")
                                   .Click(&P::closeBtn, "Content/CloseBtn", &P::OnClickClose);
    return binder;
}

void AwardRankPanel::AfterBind() {
    TimedAwardPanel::AfterBind();
    Binder().InitUIEvent(*this);
}

std::string AwardRankPanel::DetailText(int period, int place) {
    const std::string top = "You've got a top " + std::to_string(place);
    // Period 1 with place 3 gives "You've got a top 3 in this week ranking match."
    switch (period) {
        case 0: return top + " in today's ranking match.";
        case 1: return top + " in this week ranking match.";
        case 2: return top + " in this month ranking match.";
        default: return "";
    }
}

void AwardRankPanel::Delegate_FillInfo(const framework::KeyValuesUpdate* kv) {
    const auto* pair = kv ? kv->ValuesAs<engine::Vector2>() : nullptr;
    // Without a pair the popup keeps its present texts.
    if (!pair) return;
    if (uiText_detail) uiText_detail->SetText(DetailText(CutToInt(pair->x), CutToInt(pair->y)));
    // The payload carries no amounts, so both counters are set to 0.
    if (uiText_coin) uiText_coin->SetText(framework::StringHelper::FormatCurrency(0));
    if (uiText_chips) uiText_chips->SetText(framework::StringHelper::FormatCurrency(0));
}

}  // namespace lobby
