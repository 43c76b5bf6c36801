#pragma once
// The extra-ball offer (panel BuyExtraBall): three more balls for the goods id 11. Opened hidden
// when the recheck phase puts the extra ball into the tray; tapping that ball shows the offer's
// explanation, which stops the recheck timer until it is closed. A confirmed purchase reports to
// the top bar and closes the offer at once.
#include <string>

#include "engine/Delegate.h"
#include "screens/play/BuyExtraBallCtrl_Base.h"

namespace screens {

class BuyExtraBall : public BuyExtraBallCtrl_Base {
public:
    static constexpr int kGoodsId = 11;
    using ResultEvent = engine::Delegate<void(bool)>;

    static BuyExtraBall* OpenBuyExtraBallPanel();

    void Init();
    void ShowBuyExtraBall(ResultEvent onOverBuy);
    void Close();

    void OnBuyExtraBallBtnClick() override;
    void OnCloseExtraUIClick() override;

    ResultEvent onOverBuyEvent;

private:
    void OnBuyResult(bool success, const std::string& info);
    void ShowContent(bool shown);
};

}  // namespace screens
