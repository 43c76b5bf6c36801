#pragma once
// The rocket offer (panel RocketBoostPanel): every card below its bingo limit is brought to a
// bingo, for the goods id 10. The recheck phase shows its rocket button; the button opens the
// explanation (the recheck timer stops meanwhile); a confirmed purchase reports to the top bar,
// the rocket flies up for 2 s and the panel closes.
#include <string>

#include "engine/Delegate.h"
#include "screens/play/RocketBoostPanelCtrl_Base.h"

namespace screens {

class RocketBoostPanel : public RocketBoostPanelCtrl_Base {
public:
    static constexpr int kGoodsId = 10;
    static constexpr float kFlyHeight = 888.0f;
    static constexpr float kFlySeconds = 2.0f;
    using ResultEvent = engine::Delegate<void(bool)>;

    static RocketBoostPanel* OpenRocketBoostPanel();

    void Init();
    void InitCellOfCard();
    void HidleAll();
    void ShowRocketEntryBtn(ResultEvent onOverRocket);
    void DoAnimRockeyFly();
    void Close();

    void OnEntryRocketBtnClick() override;
    void OnBuyRocketBtnClick() override;
    void OnCloseIntroduceRocketClick() override;

    ResultEvent onOverRocketEvent;

private:
    void OnBuyResult(bool success, const std::string& info);
};

}  // namespace screens
