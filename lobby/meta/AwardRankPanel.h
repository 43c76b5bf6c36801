#pragma once
// The ranking reward popup (layout "Prefabs/UIPanel/AwardRank"): the place reached in
// today's, this week's or this month's ranking match; payload (period, place) as a pair of
// reals. Nothing in the game opens it or fills it.
#include <string>

#include "framework/panels/CtrlBinder.h"
#include "lobby/meta/TimedAwardPanel.h"

namespace lobby {

class AwardRankPanel : public TimedAwardPanel {
public:
    static const framework::CtrlBinder<AwardRankPanel>& Binder();

    engine::Text* uiText_coin = nullptr;

    // The detail text of a period (0 day, 1 week, 2 month) and place; empty for other periods.
    static std::string DetailText(int period, int place);

    void Delegate_FillInfo(const framework::KeyValuesUpdate* kv) override;

protected:
    void Bind() override { Binder().FindObjs(*this, *gameObject()); }
    void AfterBind() override;
};

}  // namespace lobby
