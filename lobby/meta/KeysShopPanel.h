#pragma once
// The older keys shop, its rows of key packs (layout "Prefabs/UIPanel/KeysShop"; see RowShopPanel). Nothing in the game
// opens it.
#include "lobby/meta/RowShopPanel.h"

namespace lobby {

class KeysShopPanel : public RowShopPanel {
public:
    static const framework::CtrlBinder<KeysShopPanel>& Binder();

protected:
    void Bind() override { Binder().FindObjs(*this, *gameObject()); }
    void Wire() override { Binder().InitUIEvent(*this); }
};

}  // namespace lobby
