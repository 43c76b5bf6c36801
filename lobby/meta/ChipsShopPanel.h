#pragma once
// The older chips shop, its rows of chip packs (layout "Prefabs/UIPanel/ChipsShop"; see RowShopPanel). Nothing in the game
// opens it.
#include "lobby/meta/RowShopPanel.h"

namespace lobby {

class ChipsShopPanel : public RowShopPanel {
public:
    static const framework::CtrlBinder<ChipsShopPanel>& Binder();

protected:
    void Bind() override { Binder().FindObjs(*this, *gameObject()); }
    void Wire() override { Binder().InitUIEvent(*this); }
};

}  // namespace lobby
