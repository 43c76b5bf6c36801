#pragma once
// The jackpot reward popup (layout "Prefabs/UIPanel/AwardJackpot"): "jackpot!" and the
// chips won (an unsigned 64-bit payload). Nothing in the game opens it or fills it.
#include "framework/panels/CtrlBinder.h"
#include "lobby/meta/TimedAwardPanel.h"

namespace lobby {

class AwardJackpotPanel : public TimedAwardPanel {
public:
    static constexpr const char* kDetail = "jackpot!";
    static const framework::CtrlBinder<AwardJackpotPanel>& Binder();

    void Delegate_FillInfo(const framework::KeyValuesUpdate* kv) override;

protected:
    void Bind() override { Binder().FindObjs(*this, *gameObject()); }
    void AfterBind() override;
};

}  // namespace lobby
