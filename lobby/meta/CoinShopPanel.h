#pragma once
// The older coin shop, its rows of coin packs and the way to the converter (layout "Prefabs/UIPanel/CoinShop"; see RowShopPanel). Nothing in the game
// opens it.
#include "lobby/meta/RowShopPanel.h"

namespace lobby {

class CoinShopPanel : public RowShopPanel {
public:
    static const framework::CtrlBinder<CoinShopPanel>& Binder();
    engine::Button* convertBtn = nullptr;
    // Click sound, then the chips-to-coin converter.
    void OnClickConvert();

protected:
    void Bind() override { Binder().FindObjs(*this, *gameObject()); }
    void Wire() override { Binder().InitUIEvent(*this); }
};

}  // namespace lobby
